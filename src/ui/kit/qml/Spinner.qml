import QtQuick
import Letterfield

// A ring of chasing dots; it turns only while it can be seen.
//   Spinner { anchors.centerIn: parent; size: 48; color: Style.blue }
Item {
    id: spinner

    property real size: 72
    property color color: Style.white
    property real turn: 0

    implicitWidth: size
    implicitHeight: size

    NumberAnimation on turn {
        running: spinner.visible
        from: 0
        to: 1
        duration: 900
        loops: Animation.Infinite
    }

    Repeater {
        model: 8

        Rectangle {
            required property int index
            readonly property real angle: index * Math.PI / 4
            readonly property real lead: 1 - (spinner.turn - index / 8 + 1) % 1

            x: spinner.size * (0.5 + 0.39 * Math.sin(angle)) - width / 2
            y: spinner.size * (0.5 - 0.39 * Math.cos(angle)) - width / 2
            width: spinner.size * (0.1 + 0.12 * lead)
            height: width
            radius: width / 2
            color: spinner.color
            opacity: 0.25 + 0.75 * lead
        }
    }
}
