import QtQuick
import Letterfield

// The highlight colour of the theme on screen, and the colours of the grid's letters, for an item to bind to.
//   Ribbon { color: accent.color; ThemeAccent { id: accent } }
Item {
    property color color: Style.blue
    property color normalTextColor: Style.ink
    property color highlightTextColor: Style.white

    objectName: "ActiveColorImages"
}
