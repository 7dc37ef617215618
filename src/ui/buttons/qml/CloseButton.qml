import QtQuick
import Letterfield

// The cross on a popup's corner.
//   CloseButton { objectName: "Help/Close"; x: card.width - 38; y: -20 }
RoundButton {
    glyph: "close"
    size: 50
    color: Style.alert
    outlined: true
}
