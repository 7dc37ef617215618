import QtQuick
import Letterfield

// The button that leads on, with the countdown running along its lower edge.
TextButton {
    id: button

    property real countdown: 0

    width: 360
    height: 104
    radius: 44
    outlined: true

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 17
        width: parent.width - 120
        height: 7
        radius: height / 2
        color: Style.lipOf(button.color)

        Rectangle {
            width: parent.width * button.countdown
            height: parent.height
            radius: parent.radius
            color: Style.white
        }
    }
}
