import QtQuick
import Letterfield

// A flat row of the debug panel. With a `glyph` it is a button.
Rectangle {
    id: tile

    property alias text: caption.text
    property alias glyph: symbol.name
    // What the caption leaves free on its right.
    property real reserved: 46

    signal clicked

    height: Style.target
    radius: 16
    color: tap.pressed ? Style.whiteLip : Style.panel

    Label {
        id: caption

        anchors { fill: parent; leftMargin: 16; rightMargin: tile.reserved }
        lines: 2
        size: 19
        horizontalAlignment: Text.AlignLeft
    }
    Glyph {
        id: symbol

        x: parent.width - width - 12
        anchors.verticalCenter: parent.verticalCenter
        color: Style.blue
    }
    TapArea {
        id: tap

        anchors.fill: parent
        visible: tile.glyph !== ""
        onClicked: {
            Audio.play("button-click")
            tile.clicked()
        }
    }
}
