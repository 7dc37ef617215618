import QtQuick
import Letterfield

// Lets taps through on `zone` alone, and tells a Dimming to leave it, or the `holes`, bright.
Item {
    id: root

    readonly property alias zone: zone
    readonly property alias frame: frame
    property bool withBorder: true
    property bool withMask: false
    // Rounded rectangles: x and y of the centre, counted from ours; width, height, radius and angle.
    property var holes: []

    readonly property real padding: 8
    readonly property var zoneHole: ({
        x: zone.x + (zone.width - width) / 2, y: zone.y + (zone.height - height) / 2,
        width: zone.width + 2 * padding, height: zone.height + 2 * padding, radius: frame.radius, angle: 0
    })
    readonly property var cutOuts: withMask ? holes : [zoneHole]

    anchors.fill: parent
    visible: false

    component Blocker: TapArea { interactable: false }

    Item {
        id: zone

        Rectangle {
            id: frame

            anchors.fill: parent
            anchors.margins: -root.padding
            visible: root.withBorder
            radius: Style.cardRadius
            color: "transparent"
            border.color: Style.coin
            border.width: 4

            SequentialAnimation on anchors.margins {
                running: frame.visible
                loops: Animation.Infinite

                NumberAnimation { from: -root.padding - 1; to: -root.padding - 4; duration: 550; easing.type: Easing.InOutSine }
                NumberAnimation { to: -root.padding - 1; duration: 550; easing.type: Easing.InOutSine }
            }
        }
    }

    Blocker { width: root.width; height: zone.y }
    Blocker { y: zone.y + zone.height; width: root.width; height: root.height - y }
    Blocker { y: zone.y; width: zone.x; height: zone.height }
    Blocker { x: zone.x + zone.width; y: zone.y; width: root.width - x; height: zone.height }
}
