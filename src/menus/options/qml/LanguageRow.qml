import QtQuick
import Letterfield

FeedbackButton {
    id: row

    property alias flag: flag.name
    property alias languageName: languageName
    property bool selected: false

    objectName: "LanguagePanelMenu/Row"
    script: "LanguagePanelItemExposer"
    height: 84

    Panel { anchors.fill: parent; color: row.selected ? Style.blue : row.sink > 0 ? Style.track : Style.panel }
    Icon {
        id: flag

        x: 18
        anchors.verticalCenter: parent.verticalCenter
        size: 58
    }
    Label {
        id: languageName

        anchors { left: flag.right; leftMargin: 18; verticalCenter: parent.verticalCenter }
        size: Style.textLarge
        color: row.selected ? Style.white : Style.ink
    }
    Glyph {
        anchors { right: parent.right; rightMargin: 22; verticalCenter: parent.verticalCenter }
        name: "check_circle"
        size: 36
        color: Style.white
        visible: row.selected
    }
}
