import QtQuick
import Letterfield

// A message with one button, shared by all the notices.
Item {
    property alias glyph: emblem.glyph

    objectName: "Popup/Notification/Root"
    anchors.fill: parent

    PopupCard {
        id: card

        spacing: 26

        Label {
            objectName: "Popup/Notification/MainText"
            width: parent.width
            topPadding: 40
            lines: 6
            size: Style.textLarge
        }
        TextButton {
            objectName: "Popup/NextButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            color: Style.blue
            label.objectName: "Popup/Notification/ButtonText"
        }
    }

    PopupEmblem {
        id: emblem

        anchors.horizontalCenter: card.horizontalCenter
        anchors.verticalCenter: card.top
        color: glyph === "check" ? Style.go : Style.orange
    }
}
