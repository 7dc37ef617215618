import QtQuick
import Letterfield

// Presents one timed discount (TimedDiscountPopupExposer).
PopupCard {
    id: card

    property string icon
    property string minutes
    property string description
    property bool starBoost: false
    property alias button: collect

    ribbonColor: starBoost ? Style.orange : Style.blue

    Item {
        width: parent.width
        height: prize.height

        RewardIcon {
            id: prize

            anchors.centerIn: parent
            icon: card.icon
            text: card.minutes
            size: 140
        }
        Sparkles { anchors.fill: prize; anchors.margins: -30 }
    }
    Label { width: parent.width; lines: 3; text: card.description }
    TextButton {
        id: collect

        anchors.horizontalCenter: parent.horizontalCenter
        key: "TimedDiscount_Popup_Button"
    }
}
