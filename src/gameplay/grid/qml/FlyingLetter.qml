import QtQuick
import Letterfield

// A letter on its way into the words card. Its outline keeps it readable over the landscape.
Item {
    id: flying

    property alias text: letter.text
    property real letterSize: 32

    Text {
        id: letter

        anchors.centerIn: parent
        scale: flying.letterSize / font.pixelSize
        color: Style.ink
        style: Text.Outline
        styleColor: Style.white
        font { family: Style.font; bold: true; pixelSize: 40 }
    }
}
