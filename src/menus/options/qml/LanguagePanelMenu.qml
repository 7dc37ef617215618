import QtQuick
import Letterfield

MenuScreen {
    menu: "LanguagePanelMenu"
    slides: true

    Item {
        id: content

        property bool covered: false

        objectName: "LanguagePanelMenu/Content"
        anchors.fill: parent
        opacity: covered ? 0 : 1

        Behavior on opacity { NumberAnimation { duration: Style.quick } }

        ScreenHeader { backId: "LanguagePanelMenu/BackButton"; key: "Options_Language" }
        Card {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.headerHeight + 30
            height: Math.min(list.length + 2 * list.y, parent.height - y - Style.margin)

            RecyclerView {
                id: list

                objectName: "LanguagePanelMenu/List"
                x: 16
                y: 16
                width: parent.width - 2 * x
                // As tall as there is room for, since its rows decide the height of the card.
                height: content.height - parent.y - Style.margin - 2 * y
                spacing: 10
                row: LanguageRow {}
            }
        }
    }
}
