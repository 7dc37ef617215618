import QtQuick
import Letterfield

// The top of a side menu: a back button and a title that keeps clear of the coin counter.
//   ScreenHeader { backId: "ShopMenu/BackButton"; key: "Shop_Title" }
Item {
    property alias backId: back.objectName
    property alias backButton: back
    property alias key: title.key
    property alias text: title.text
    property alias label: title

    width: parent.width
    height: Style.headerHeight

    RoundButton {
        id: back

        x: Style.margin
        y: Style.margin
        glyph: "arrow_back"
    }
    Heading {
        id: title

        // What the back button and the coin counter leave, with a margin's breadth clear of each.
        readonly property real from: back.x + back.width + Style.margin
        readonly property real to: parent.width - Style.coinCounterWidth - Style.margin + 4 - Style.margin

        // Centred on the screen while it fits, then growing towards the back button, then shrinking.
        x: Math.max(from, Math.min((parent.width - width) / 2, to - width))
        y: back.y
        width: Math.min(Math.ceil(natural.advanceWidth) + 2, to - from)
        height: back.height - Style.lip

        TextMetrics { id: natural; font: title.font; text: title.text }
    }
}
