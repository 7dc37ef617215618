import QtQuick
import Letterfield

// The premium wheel, and the card that explains it.
PopupFrame {
    id: popup

    property int spins: 0
    property bool hasMoreInfo: false
    property bool waitingForPlayer: false

    objectName: "PremiumDailyReward"
    card: stage
    backButton.enabled: waitingForPlayer

    WheelStage {
        id: stage

        tint: Style.video
        key: "Premium_Daily_Reward_Title"
        ribbonColor: Style.coin
        discKey: "wheels/disc-premium"
        wheelId: "PremiumDailyReward/Wheel"
        controlsHeight: 190

        Heading { y: 4; width: parent.width; height: 64; lines: 2; size: Style.textLarge; key: "Premium_Daily_Reward_Description" }
        TextButton {
            id: spin

            objectName: "PremiumDailyReward/SpinButton"
            y: 78
            width: 350
            height: 92
            visible: popup.spins > 0
            interactable: popup.waitingForPlayer
            icon: "crown"
            key: "Premium_Daily_Reward_Spin"
            outlined: true
            breathing: interactable

            Badge { x: parent.width - width - 4; y: -12; text: popup.spins }
        }
        TextButton { anchors.fill: spin; visible: !spin.visible; interactable: false; muted: true; key: "Daily_Reward_Popup_No_Spin_Left" }
        RoundButton {
            objectName: "PremiumDailyReward/InformationButton"
            anchors.right: parent.right
            anchors.verticalCenter: spin.verticalCenter
            size: 62
            glyph: "info_outline"
            interactable: popup.waitingForPlayer
        }
    }

    Item {
        id: information

        // Over the frame's close button too.
        parent: popup
        z: 1
        anchors.fill: parent
        opacity: 0
        visible: opacity > 0

        Scrim { anchors.margins: -Stage.width }
        PopupCard {
            id: informationCard

            key: "Premium_Daily_Reward_Title"
            ribbonColor: Style.video

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "wheel-premium"; size: 128 }
            Label { width: parent.width; lines: 7; key: "Premium_Daily_Reward_Information" }
            TextButton {
                objectName: "PremiumDailyReward/MoreInfoButton"
                anchors.horizontalCenter: parent.horizontalCenter
                height: Style.target
                visible: popup.hasMoreInfo
                color: Style.blue
                key: "Premium_Daily_Reward_More_Info"
            }
            TextButton {
                objectName: "PremiumDailyReward/GotItButton"
                anchors.horizontalCenter: parent.horizontalCenter
                interactable: information.opacity === 1
                key: "Premium_Daily_Reward_Got_It"
            }
        }
    }

    Timeline {
        objectName: "PremiumDailyReward/DisplayInformation"

        Cue { at: 0; sound: "popup-open" }
        Track { target: information; property: "opacity"; keys: [[0, 0], [0.25, 1]] }
        Track { target: informationCard; property: "scale"; keys: [[0, 0.7], [0.25, 1, "OutBack"]] }
    }
    Timeline {
        objectName: "PremiumDailyReward/HideInformation"

        Cue { at: 0; sound: "popup-close" }
        Track { target: information; property: "opacity"; keys: [[0, 1], [0.2, 0]] }
        Track { target: informationCard; property: "scale"; keys: [[0, 1], [0.2, 0.8, "InBack"]] }
    }
}
