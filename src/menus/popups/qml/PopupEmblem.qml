import QtQuick
import Letterfield

// The round symbol that heads a popup without a title. It straddles the top edge of its card.
Slab {
    property alias glyph: symbol.name

    width: 96
    height: width + lip
    color: Style.blue
    rim: 5
    shadow: false
    visible: glyph !== ""

    Glyph { id: symbol; anchors.centerIn: parent; size: 52; color: Style.white }
}
