import QtQuick
import Letterfield

// A letter on its way into the words card, on a drop of its word's colour.
Item {
    id: flying

    property alias text: letter.text
    property alias color: drop.color
    property real letterSize: 32

    Rectangle {
        id: drop

        anchors.centerIn: parent
        width: 56
        height: width
        radius: width / 2
        scale: flying.letterSize / letter.font.pixelSize
        antialiasing: true

        Text {
            id: letter

            anchors.centerIn: parent
            color: Style.white
            font { family: Style.font; bold: true; pixelSize: 40 }
        }
    }
}
