import QtQuick
import Letterfield

// Free coins for a video, offered on the way out of the shop.
PopupFrame {
    id: popup

    property string description
    property string amount
    // The card makes way for the video and for the coins.
    property bool accepted: false

    objectName: "PostShopPopup"
    card: card

    PopupCard {
        id: card

        key: "PostShopPopup_Title"
        ribbonColor: Style.video
        opacity: popup.accepted ? 0 : 1
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: Style.quick } }

        Item {
            width: parent.width
            height: 200

            RewardIcon { id: prize; anchors.centerIn: parent; icon: "coins-pile"; size: 180; text: popup.amount }
            Sparkles { anchors.fill: prize }
        }
        Label { width: parent.width; text: popup.description; lines: 3; color: Style.inkSoft }
        AdButton {
            objectName: "PostShopPopup/RewardedButton"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 84
            text: popup.amount
            breathing: available
            interactable: !popup.accepted
        }
    }
}
