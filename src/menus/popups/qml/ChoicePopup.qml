import QtQuick
import Letterfield

// A message with two answers, headed by a title or a `glyph`. Without a `declineKey` there is only the accept button.
// Children go between the message and the buttons, which are "<objectName>/AcceptButton" and ".../DeclineButton".
//   ChoicePopup { objectName: "Riddle/SkipPopup"; titleKey: "Riddle_Skip_Title"; descriptionKey: "Riddle_Skip_Text" }
Item {
    id: popup

    property alias titleKey: card.key
    property alias glyph: emblem.glyph
    property alias descriptionKey: message.key
    property alias description: message.text
    property alias descriptionSize: message.size
    property string acceptKey: "ChoicePopup_Accept_Button"
    property string declineKey: "ChoicePopup_Decline_Button"
    property bool declinable: declineKey !== ""
    // The key of a picture above the message.
    property alias image: picture.key
    // Whether a popup with one answer also has a close button.
    property bool dismissible: false
    default property alias content: extras.data

    property alias acceptButton: acceptButton
    property alias declineButton: declineButton

    anchors.fill: parent

    PopupCard {
        id: card

        closeId: "Popup/CloseButton"
        closable: popup.dismissible && !popup.declinable
        spacing: 26

        Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; width: 128; height: 128; visible: key !== "" }
        Label {
            id: message

            width: parent.width
            topPadding: emblem.visible ? 40 : 0
            lines: 6
            size: Style.textLarge
        }
        Column { id: extras; width: parent.width; spacing: Style.gap; visible: children.length > 0 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            TextButton {
                id: declineButton

                objectName: popup.objectName + "/DeclineButton"
                width: 206
                key: popup.declineKey
                color: Style.track
                visible: popup.declinable
            }
            TextButton {
                id: acceptButton

                objectName: popup.objectName + "/AcceptButton"
                width: popup.declinable ? 206 : 280
                key: popup.acceptKey
            }
        }
    }

    PopupEmblem { id: emblem; anchors.horizontalCenter: card.horizontalCenter; anchors.verticalCenter: card.top }
}
