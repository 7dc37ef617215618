import QtQuick
import Letterfield

// Every theme, a season to a row. It fades away while a popup previews one.
MenuScreen {
    menu: "ThemeMenu"
    slides: true

    Item {
        id: content

        property alias rows: rows
        property Component cell: ThemeListItem {}
        property Component row: Card {
            property alias key: season.key
            property alias cells: cells

            height: 312

            Label { id: season; x: 26; y: 12; size: Style.textLarge }
            Row { id: cells; anchors.horizontalCenter: parent.horizontalCenter; y: 56; spacing: Style.gap }
        }

        function shows(row: Item): bool {
            rows.forceLayout()
            return rows.y + row.y + row.height > list.contentY && rows.y + row.y < list.contentY + list.height
        }

        function scrollTo(row: Item) {
            rows.forceLayout()
            list.contentY = Math.max(0, Math.min(row.y - rows.spacing - row.height, list.contentHeight - list.height))
        }

        objectName: "Menu/Themes/Content"
        anchors.fill: parent

        Flickable {
            id: list

            y: Style.headerHeight
            width: parent.width
            // It runs on under the banner, and its last row scrolls clear of that.
            height: parent.height - y + Style.bannerHeight
            contentHeight: rows.height + 2 * Style.margin + Style.bannerHeight
            flickableDirection: Flickable.VerticalFlick
            clip: true

            Column { id: rows; x: (list.width - Style.contentWidth) / 2; y: 6; spacing: Style.margin }
        }
        ScreenHeader { backId: "Menu/Themes/BackButton"; key: "Themes_Title" }
    }
}
