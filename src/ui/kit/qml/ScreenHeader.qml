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

        // Centred on the screen while it fits, then growing towards the back button.
        x: Math.min((parent.width - width) / 2, parent.width - Style.coinCounterWidth - Style.margin - 8 - width)
        y: back.y
        width: Math.min(Math.ceil(natural.advanceWidth) + 2, parent.width - back.width - Style.coinCounterWidth - 3 * Style.margin)
        height: back.height - Style.lip

        TextMetrics { id: natural; font: title.font; text: title.text }
    }
}
