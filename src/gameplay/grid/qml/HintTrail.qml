import QtQuick
import Letterfield

// The comet that carries a hint from its button to the letter.
Item {
    id: comet

    property color color: Style.white
    // Where it was in the last frames, the newest first.
    property var wake: []

    Timer {
        running: comet.visible
        repeat: true
        interval: 16
        onTriggered: comet.wake = [Qt.point(comet.x, comet.y)].concat(comet.wake.slice(0, tail.count - 1))
    }
    Repeater {
        id: tail

        model: 12

        Rectangle {
            required property int index
            readonly property point at: comet.wake[index] ?? Qt.point(comet.x, comet.y)

            x: at.x - comet.x - width / 2
            y: at.y - comet.y - height / 2
            width: 30 - 2 * index
            height: width
            radius: width / 2
            color: comet.color
            opacity: 0.6 - 0.045 * index
        }
    }
    Rectangle {
        anchors.centerIn: parent
        width: 36
        height: width
        radius: width / 2
        color: comet.color
        border { color: Style.white; width: 3 }
    }
    Icon {
        anchors.centerIn: parent
        name: "sparkle"
        size: 26
    }
}
