import QtQuick
import Letterfield

// The daily wheel: first its free spin, then the choice of a video for another, the premium wheel, or leaving.
PopupFrame {
    objectName: "DailyReward"
    card: stage

    WheelStage {
        id: stage

        key: "Daily_Reward_Popup_Title"
        discKey: "wheels/disc-daily"
        wheelId: "DailyReward/Wheel"

        Item {
            objectName: "DailyReward/FirstSpin"
            anchors.fill: parent
            visible: opacity > 0

            Heading { y: 18; width: parent.width; height: 64; lines: 2; size: Style.textLarge; key: "Daily_Reward_Popup_Free_Spin_Description" }
            TextButton {
                objectName: "DailyReward/SpinButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 98
                width: 360
                height: 100
                key: "Daily_Reward_Popup_Free_Spin"
                outlined: true
                breathing: true
            }
        }

        Heading {
            y: 70
            width: parent.width
            key: "Daily_Reward_Popup_Good_Luck"
            size: 48
            color: Style.coin
            scale: stage.spinning ? 1 : 0
            visible: scale > 0

            Behavior on scale {
                SequentialAnimation {
                    PauseAnimation { duration: 400 }
                    NumberAnimation { duration: Style.smooth; easing.type: Easing.OutBack }
                }
            }
        }

        Item {
            id: choices

            property bool spinsLeft: true
            property int videoSpins: 0
            property bool videoReady: false
            property bool hasPremiumSpin: false

            objectName: "DailyReward/Choices"
            anchors.fill: parent
            visible: opacity > 0

            Label { objectName: "DailyReward/Description"; width: parent.width; height: 58; lines: 2; color: Style.white }
            AdButton {
                id: video

                objectName: "DailyReward/VideoButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 68
                width: 360
                height: 80
                visible: choices.spinsLeft && choices.videoReady
                key: "Daily_Reward_Popup_Spin_Again"
                outlined: true
                breathing: true

                Badge { x: parent.width - width - 4; y: -12; visible: choices.videoSpins > 0; text: choices.videoSpins }
            }
            TextButton {
                anchors.fill: video
                visible: !video.visible
                interactable: false
                muted: true
                glyph: choices.spinsLeft ? "videocam_off" : "hourglass_empty"
                key: choices.spinsLeft ? "Daily_Reward_Popup_No_Video" : "Daily_Reward_Popup_No_Spin_Left"
            }
            TextButton {
                objectName: "DailyReward/PremiumButton"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 168
                width: 300
                height: 62
                interactable: choices.hasPremiumSpin
                color: choices.hasPremiumSpin ? Style.coin : Style.inkSoft
                icon: choices.hasPremiumSpin ? "crown" : "lock"
                key: "Premium_Daily_Reward_Title"
            }
        }
    }
}
