import QtQuick
import Letterfield

FeedbackButton {
    id: row

    property string language
    property bool selected: false

    objectName: "LanguagePanelMenu/Row"
    width: parent ? parent.width : 0
    height: 84

    Panel { anchors.fill: parent; color: row.selected ? Style.blue : row.sink > 0 ? Style.track : Style.panel }
    Icon {
        id: flag

        x: 18
        anchors.verticalCenter: parent.verticalCenter
        name: row.language && "flag-" + row.language
        size: 58
    }
    Label {
        anchors { left: flag.right; leftMargin: 18; verticalCenter: parent.verticalCenter }
        key: row.language && "Options_Language_" + row.language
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
