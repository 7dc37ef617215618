import QtQuick
import Letterfield

// The grey around a tutorial's highlight. It fades in and out after `source`, which takes the taps and is switched at once.
//   Dimming { source: zone; cutOuts: zone.cutOuts }
Item {
    id: dimming

    required property Item source
    // Rounded rectangles: x and y of the centre, counted from ours; width, height, radius and angle.
    property var cutOuts: []

    property real presence: source.visible ? 1 : 0
    // While it fades out, it keeps the strength and the holes that it last had.
    property real strength: 1

    function repaint() {
        if (canvas.item) canvas.item.requestPaint()
    }

    anchors.fill: parent
    opacity: presence * strength
    visible: source.visible || presence > 0
    onCutOutsChanged: repaint()

    // A canvas keeps a picture of the whole window, so it is only made while there is something to dim.
    Loader {
        id: canvas

        anchors.fill: parent
        active: dimming.visible
        sourceComponent: Canvas {
            objectName: "Foreground/Dimming"
            Component.onCompleted: requestPaint()
            onPaint: {
                if (!dimming.source.visible)
                    return
                const context = getContext("2d")
                context.reset()
                context.fillStyle = Style.scrim
                context.fillRect(0, 0, width, height)
                context.globalCompositeOperation = "destination-out"
                context.fillStyle = "black"
                for (const hole of dimming.cutOuts) {
                    const radius = Math.min(hole.radius, hole.width / 2, hole.height / 2)
                    context.save()
                    context.translate(width / 2 + hole.x, height / 2 + hole.y)
                    context.rotate(hole.angle)
                    context.beginPath()
                    context.roundedRect(-hole.width / 2, -hole.height / 2, hole.width, hole.height, radius, radius)
                    context.fill()
                    context.restore()
                }
            }
        }
    }

    Behavior on presence { NumberAnimation { duration: Style.smooth } }
    Binding on strength { when: dimming.source.visible; value: dimming.source.opacity; restoreMode: Binding.RestoreNone }
    Connections {
        target: dimming.source
        function onVisibleChanged() { dimming.repaint() }
    }
}
