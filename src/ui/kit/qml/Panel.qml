import QtQuick
import Letterfield

// A tinted row or section on a card.
//   Panel { width: parent.width; height: 104 }
Rectangle {
    radius: Style.panelRadius
    color: Style.panel
}
