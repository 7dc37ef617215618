import QtQuick
import Letterfield

// The reward of triple stars. A screen that shows it outside the popup queue gives its button an id of its own.
Item {
    id: popup

    property string multiplier
    property string amount
    property alias buttonId: button.objectName

    anchors.fill: parent

    PopupCard {
        key: "TripleStars_Popup_Title"
        ribbonColor: Style.orange

        Item {
            width: parent.width
            height: 190

            RewardIcon { id: prize; anchors.centerIn: parent; icon: "triple-star"; size: 160; text: popup.amount }
            Sparkles { anchors.fill: prize }
            Badge { x: prize.x + prize.width - 12; y: prize.y; text: popup.multiplier; scale: 1.4 }
        }
        Label { width: parent.width; key: "TripleStars_Popup_Desc"; lines: 3; color: Style.inkSoft }
        TextButton {
            id: button

            objectName: "Popup/CloseButton"
            anchors.horizontalCenter: parent.horizontalCenter
            key: "TripleStars_Popup_Button"
        }
    }
}
