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
            id: answers

            readonly property real half: (parent.width - spacing) / 2

            // Two answers share the row equally, unless only one needs more than half: it then takes what the
            // other leaves, so that "Seguir jugando" beside "Saltar" keeps the size of its neighbour.
            function share(own: real, other: real): real {
                if ((own > half) === (other > half))
                    return half
                return own > half ? Math.min(own, 2 * half - other) : 2 * half - Math.min(other, 2 * half - own)
            }

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            TextButton {
                id: declineButton

                objectName: popup.objectName + "/DeclineButton"
                width: answers.share(implicitWidth, acceptButton.implicitWidth)
                key: popup.declineKey
                color: Style.track
                visible: popup.declinable
            }
            TextButton {
                id: acceptButton

                objectName: popup.objectName + "/AcceptButton"
                width: popup.declinable ? answers.share(implicitWidth, declineButton.implicitWidth) : 280
                key: popup.acceptKey
            }
        }
    }

    PopupEmblem { id: emblem; anchors.horizontalCenter: card.horizontalCenter; anchors.verticalCenter: card.top }
}
