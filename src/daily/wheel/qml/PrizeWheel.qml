import QtQuick
import Letterfield

// A wheel of eight prizes in a ring of lights (WheelExposer). Segment k lies counter-clockwise of segment k - 1, and
// is under the pointer when the disc has turned by 45 k + 22.5 degrees.
Item {
    id: wheel

    property alias discKey: face.key
    // { icon, label } for each segment.
    property var prizes: []
    property bool lit: false
    property bool spinning: false

    property alias wheelCircle: disc
    property alias wheelCenter: hub
    property alias wheelFlash: flash

    readonly property real segmentAngle: 45
    readonly property int pegsPassed: Math.floor(disc.rotation / segmentAngle)
    // Degrees since the last peg went under the pointer; negative for one that is about to.
    readonly property real sincePeg: disc.rotation - segmentAngle * Math.round(disc.rotation / segmentAngle)
    // Rises to 1 while the winning segment is singled out.
    property real spotlight: 0
    property int beat: 0

    function celebrate() {
        win.restart()
        confetti.play()
        Audio.play("right-answer")
    }

    width: 468
    height: width

    onSpinningChanged: {
        if (!spinning)
            return
        win.stop()
        spotlight = 0
        Audio.play("whoosh")
    }
    onPegsPassedChanged: if (spinning && disc.rotation > 0) Audio.play("wheel-tick")

    NumberAnimation on beat {
        running: wheel.lit && wheel.visible
        from: 0
        to: 16
        duration: 4800
        loops: Animation.Infinite
    }
    SequentialAnimation {
        id: win

        NumberAnimation { target: wheel; property: "spotlight"; to: 1; duration: 240; easing.type: Easing.OutBack }
        PauseAnimation { duration: 2200 }
        NumberAnimation { target: wheel; property: "spotlight"; to: 0; duration: 500 }
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: wheel.height - 74
        width: 256
        height: 128
        key: "wheels/wheel-stand"
    }
    Item {
        id: disc

        anchors.fill: parent
        anchors.margins: 24
        rotation: wheel.segmentAngle / 2

        Picture { id: face; anchors.fill: parent }
        Repeater {
            model: wheel.prizes

            Item {
                id: segment

                required property int index
                required property var modelData
                readonly property bool underPointer: index === (wheel.pegsPassed % 8 + 8) % 8

                objectName: "Segment"
                anchors.fill: parent
                rotation: -wheel.segmentAngle * (index + 0.5)

                Icon {
                    objectName: "picture"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: segment.modelData.label ? 24 : 34
                    name: segment.modelData.icon
                    size: segment.modelData.label ? 70 : 82
                    sharpness: 1.3
                    scale: segment.underPointer ? 1 + 0.2 * wheel.spotlight : 1
                }
                Heading {
                    objectName: "label"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 90
                    width: 64
                    height: 36
                    size: 30
                    text: segment.modelData.label
                }
            }
        }
    }
    Picture { anchors.fill: disc; key: "wheels/wheel-shade"; opacity: 0.45 * wheel.spotlight }
    Picture {
        id: flash

        anchors.fill: disc
        key: "wheels/wheel-beam"
        opacity: wheel.spinning ? 0.6 : 0

        Behavior on opacity { NumberAnimation { duration: Style.smooth } }
    }
    Picture { anchors.fill: parent; key: "wheels/wheel-rim" }

    // The lights alternate at rest, race with the disc, and all come on for a win.
    Repeater {
        model: 20

        Rectangle {
            id: bulb

            required property int index
            readonly property real angle: 2 * Math.PI * index / 20
            readonly property int step: wheel.spinning ? Math.floor(disc.rotation / 36) : wheel.beat
            readonly property bool shining: wheel.spotlight > 0.5 || wheel.lit && (index - step) % (wheel.spinning ? 4 : 2) === 0

            x: wheel.width * (0.5 + 0.465 * Math.sin(angle)) - radius
            y: wheel.height * (0.5 - 0.465 * Math.cos(angle)) - radius
            width: 15
            height: width
            radius: width / 2
            color: shining ? Style.white : Qt.darker(Style.orange, 1.12)
            border.color: shining ? Style.lighten(Style.coin, 0.6) : Style.lipOf(Style.orange)
            border.width: 1.5

            Icon { anchors.centerIn: parent; name: "glow"; size: 52; visible: bulb.shining }
        }
    }

    Slab {
        id: hub

        anchors.centerIn: parent
        anchors.verticalCenterOffset: lip / 2
        width: 84
        height: width + lip
        color: Style.alert
        rim: 5

        Icon { anchors.centerIn: parent; name: "star"; size: 58 }
    }
    Icon {
        id: pointer

        anchors.horizontalCenter: parent.horizontalCenter
        y: -30
        name: "wheel-pointer"
        size: 84
        // Each peg pushes it aside, and it snaps back.
        transform: Rotation {
            origin.x: pointer.size / 2
            origin.y: pointer.size * 0.3
            angle: -26 * Math.max(0, wheel.sincePeg < 4 ? 1 + (wheel.sincePeg - 4) / 9 : 1 - (wheel.sincePeg - 4) / 7)
        }
    }
    Burst { id: confetti; x: wheel.width / 2; y: 90; radius: 280 }
}
