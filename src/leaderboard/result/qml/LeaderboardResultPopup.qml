import QtQuick
import Letterfield

// The player's place in a finished period, and what it paid.
Item {
    id: popup

    property string week
    property alias congratulationText: congratulation
    property alias rankingText: rank
    property alias trophyAmountText: trophyAmount
    property alias coinsAmountText: coinsAmount

    component Prize: Panel {
        property alias icon: picture.name
        property alias iconItem: picture

        width: 180
        height: 132

        Icon { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 12; size: 72 }
    }

    component Amount: Label { x: 10; y: 84; width: parent.width - 2 * x; size: Style.textTitle }

    objectName: "LeaderboardResultPopup"
    anchors.fill: parent

    // Where the back button was, and no wider than the title behind leaves it.
    CoinPill {
        id: prestige

        objectName: "LeaderboardResultPopup/Prestige"
        x: Style.margin
        y: Style.margin + 3
        width: Math.min(implicitWidth, 120)
        icon: "prestige"
        color: Style.ink
    }

    PopupCard {
        title: popup.week
        ribbonColor: Style.video

        Item {
            id: portrait

            width: parent.width
            height: 196

            ProfilePicture {
                id: picture

                objectName: "LeaderboardResultPopup/Picture"
                anchors.horizontalCenter: parent.horizontalCenter
                size: 168
                ring: 8
                ringColor: Style.coin
            }
            Sparkles { anchors.fill: picture; anchors.margins: -30 }
            Ribbon {
                id: rank

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 104
                textSize: 26
                color: Style.orange
            }
        }
        Label { id: congratulation; x: 30; width: parent.width - 2 * x; lines: 3; size: Style.textLarge }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Style.margin

            Prize { id: trophies; icon: "prestige"; Amount { id: trophyAmount } }
            Prize { id: coins; icon: "coin"; Amount { id: coinsAmount } }
        }
        TextButton {
            id: collect

            objectName: "LeaderboardResultPopup/CollectButton"
            anchors.horizontalCenter: parent.horizontalCenter
            height: 80
            key: "Leaderboard_Result_Popup_Collect"
            breathing: true
        }
    }

    Burst { id: confetti; anchors.centerIn: parent; anchors.verticalCenterOffset: -170; count: 48; radius: 340 }

    Timeline {
        objectName: "LeaderboardResultPopup/Opening"

        Cue { at: 0.02; sound: "reward-fanfare" }
        Track { target: confetti; property: "progress"; keys: [[0.15, 0], [1.6, 1, "Linear"]] }
        Track { target: picture; property: "scale"; keys: [[0.1, 0], [0.5, 1, "OutBack"]] }
        Track { target: rank; property: "scale"; keys: [[0.35, 0], [0.7, 1, "OutBack"]] }
        Track { target: trophies; property: "scale"; keys: [[0.45, 0], [0.8, 1, "OutBack"]] }
        Track { target: coins; property: "scale"; keys: [[0.55, 0], [0.9, 1, "OutBack"]] }
    }

    Timeline {
        objectName: "LeaderboardResultPopup/Collect"
        duration: 1.6

        Track { target: collect; property: "scale"; keys: [[0, 1], [0.2, 0, "InBack"]] }
        FlightClip { objectName: "LeaderboardResultPopup/Coins"; start: 0.02; duration: 1.2; stage: popup; startPoint: coins.iconItem }
        FlightClip {
            objectName: "LeaderboardResultPopup/Trophies"
            start: 0.02
            duration: 1.2
            icon: "prestige"
            stage: popup
            startPoint: trophies.iconItem
            endPoint: prestige.iconItem
        }
        CounterClip { objectName: "RewardPopup/PrestigePointValue"; start: 0.65; duration: 0.65; label: prestige }
        Track { target: prestige; property: "scale"; keys: [[0.65, 1], [0.8, 1.15], [1.35, 1, "OutBack"]] }
    }
}
