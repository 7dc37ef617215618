import QtQuick
import Letterfield

MenuScreen {
    menu: "LanguagePanelMenu"
    slides: true

    Item {
        property bool covered: false
        property alias list: card.list
        property Component row: LanguageRow {}

        objectName: "LanguagePanelMenu/Content"
        anchors.fill: parent
        opacity: covered ? 0 : 1

        Behavior on opacity { NumberAnimation { duration: Style.quick } }

        ScreenHeader { backId: "LanguagePanelMenu/BackButton"; key: "Options_Language" }
        ListCard { id: card; anchors.horizontalCenter: parent.horizontalCenter; y: Style.headerHeight + 30 }
    }
}
