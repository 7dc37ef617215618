import QtQuick
import Letterfield

// The highlight colour of the theme on screen, for an item to bind to.
//   Ribbon { color: accent.color; ThemeAccent { id: accent } }
Item {
    property color color: Style.blue

    objectName: "ActiveColorImages"
}
