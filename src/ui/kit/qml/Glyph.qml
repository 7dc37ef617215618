import QtQuick
import Letterfield

// A one-colour symbol, by its Material Icons name.
//   Glyph { name: "arrow_back"; size: 32; color: Style.white }
Item {
    id: glyph

    property string name
    property real size: 30
    property color color: Style.ink

    implicitWidth: size
    implicitHeight: size

    Text {
        anchors.centerIn: parent
        text: glyph.name
        color: glyph.color
        font.family: Style.glyphFont
        font.pixelSize: glyph.size
        Accessible.ignored: true
    }
}
