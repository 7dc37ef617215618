import QtQuick
import Letterfield

// A round button with a `glyph` or an `icon`.
//   RoundButton { objectName: "InGame/Home"; glyph: "home" }    RoundButton { icon: "hint"; size: 80 }
ThickButton {
    id: button

    property alias glyph: symbol.name
    property alias icon: picture.name
    property alias iconItem: picture
    property real size: Style.target

    implicitWidth: size
    implicitHeight: size + lip
    lip: size > 64 ? Style.lip : 5

    Glyph {
        id: symbol

        anchors.centerIn: parent
        size: Math.round(button.size * 0.56)
        color: button.textColor
    }
    Icon {
        id: picture

        anchors.centerIn: parent
        size: button.size * 0.7
    }
}
