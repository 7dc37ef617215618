import QtQuick
import Letterfield

// Confetti (or, with `icon`, copies of an icon) thrown from this point. Call play(), set `running` or key `progress`.
//   Burst { id: confetti; anchors.centerIn: star; radius: 260 }    Burst { icon: "sparkle"; count: 10; fall: 0 }
Item {
    id: burst

    property real progress: 0
    property int count: 36
    property real radius: 240
    property real fall: radius * 0.7
    property string icon
    property real pieceSize: icon ? 32 : 15
    property int duration: 1400
    property alias running: flight.running

    readonly property bool flying: progress > 0 && progress < 1
    // The pieces are made on the first flight and kept: making them anew for each word would stall that frame.
    property bool primed: false
    readonly property real spread: 1 - Math.pow(1 - progress, 4)

    function play() {
        flight.restart()
    }

    // The same scatter on every run, so that screenshots can be compared.
    function scatter(seed: real): real {
        return Math.abs(Math.sin(seed * 12.9898) * 43758.5453) % 1
    }

    NumberAnimation {
        id: flight

        target: burst
        property: "progress"
        from: 0
        to: 1
        duration: burst.duration
        onStopped: burst.progress = 0
    }

    onFlyingChanged: if (flying) primed = true

    Repeater {
        model: burst.primed ? burst.count : 0

        Item {
            id: piece

            required property int index
            readonly property real angle: index * 2.4
            readonly property real luck: burst.scatter(index + 1)
            readonly property real reach: burst.radius * (0.35 + 0.65 * luck)

            x: Math.cos(angle) * reach * burst.spread
            y: Math.sin(angle) * reach * burst.spread + burst.fall * burst.progress * burst.progress
            rotation: index * 47 + (luck - 0.5) * 900 * burst.progress
            opacity: Math.min(1, 3.5 * (1 - burst.progress))
            visible: burst.flying

            Rectangle {
                visible: !burst.icon
                anchors.centerIn: parent
                width: burst.pieceSize
                height: width * (0.2 + 0.5 * Math.abs(Math.cos(piece.index + 9 * burst.progress)))
                radius: 2
                antialiasing: true
                color: Style.festive[piece.index % Style.festive.length]
            }
            Icon {
                anchors.centerIn: parent
                name: burst.icon
                size: burst.pieceSize
                scale: 0.6 + 0.6 * piece.luck
            }
        }
    }
}
