import QtQuick
import Letterfield

// The button that leads on, with the countdown running along its lower edge.
TextButton {
    id: button

    // The countdown, from 0 to 1.
    property real value: 0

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
            width: parent.width * button.value
            height: parent.height
            radius: parent.radius
            color: Style.white
        }
    }
}
