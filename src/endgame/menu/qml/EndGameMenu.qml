import QtQuick
import Letterfield

// After a level: its stars pour into the gift bar and the theme bar, then the player moves on.
MenuScreen {
    menu: "EndGameMenu"

    component StarFlight: FlightClip {
        objectName: "EndGameMenu/StarFlight"
        duration: 1.3
        icon: "star"
        pieceSize: 56
        dispersion: 90
    }

    Item {
        id: root

        property string praise
        property string subtitle
        property string score

        objectName: "EndGameMenu/RootCanvasGroup"
        anchors.fill: parent

        Item {
            id: page

            anchors.centerIn: parent
            width: 540
            height: 1080

            Rays { id: rays; anchors.centerIn: star; size: 440; opacity: 0.75 }
            Item {
                id: headline

                y: 112
                width: parent.width
                height: 110

                Heading { x: Style.margin; width: Style.contentWidth; size: 62; text: root.praise }
                Heading { x: Style.margin; y: 78; width: Style.contentWidth; size: Style.textLarge; text: root.subtitle }
            }
            Icon {
                id: star

                anchors.horizontalCenter: parent.horizontalCenter
                y: 250
                name: "star"
                size: 170

                Sparkles { anchors.fill: parent; anchors.margins: -40; anchors.bottomMargin: 0 }
            }
            Heading {
                id: score

                anchors.horizontalCenter: parent.horizontalCenter
                y: 416
                size: Style.textHero
                color: Style.coin
                text: root.score
            }

            // The stars fan out towards these on their way down.
            Item { id: leftBend; x: 20; y: 330 }
            Item { id: rightBend; x: 560; y: 400 }

            // Beside the star: the missions button on the left, the leaderboard button on the right.
            Item { id: missionSlot; x: Style.margin; y: 300; width: 110; height: 130; EndGameMissionButton {} }
            Item { id: leaderboardSlot; x: parent.width - width - Style.margin; y: 300; width: 110; height: 130; EndGameLeaderboardButton { } }

            Card {
                id: card

                x: Style.margin
                y: 506
                height: 232

                StarBar {
                    id: giftBar

                    objectName: "EndGameMenu/GiftBar"
                    x: 26
                    y: 16
                    width: parent.width - 2 * x
                    key: "EndGameMenu_NextGift"
                    fillColor: Style.orange

                    Icon { name: "gift"; size: parent.width }
                }
                StarBar {
                    id: themeBar

                    objectName: "EndGameMenu/ThemeBar"
                    x: giftBar.x
                    y: 118
                    width: giftBar.width
                    key: "EndGameMenu_NextTheme"
                    fillColor: accent.color

                    ThemeAccent { id: accent }
                    ThemeThumbnail { anchors.fill: parent; key: themeBar.prize; frameColor: Style.track }
                }
            }

            Item {
                id: bottomButtons

                y: 764
                width: parent.width
                height: 220

                StarMultiplier { anchors.horizontalCenter: parent.horizontalCenter }
                NextLevelButton {
                    objectName: "EndGameMenu/NextLevelButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 104
                }
            }
            BrainyHint { x: Style.margin; y: 984 }
            Burst { id: confetti; anchors.centerIn: star; count: 48; radius: 340 }
        }

        TapArea {
            objectName: "EndGameMenu/AccelerateRoot/Button"
            anchors.fill: parent
            enabled: false
            visible: hint.opacity > 0 || enabled

            Heading {
                id: hint

                anchors.horizontalCenter: parent.horizontalCenter
                y: page.y + 900
                width: Style.contentWidth
                size: Style.textBody
                key: "EndGameMenu_TapToSkip"
                opacity: parent.enabled ? 0.9 : 0

                Behavior on opacity { NumberAnimation { duration: 500 } }
            }
        }
    }

    Timeline {
        objectName: "EndGameMenu/Opening"
        onCue: confetti.play()

        Cue { at: 0.1; sound: "reward-fanfare" }
        Track { target: headline; property: "scale"; keys: [[0.1, 0], [0.5, 1, "OutBack"]] }
        Track { target: star; property: "scale"; keys: [[0.25, 0], [0.75, 1, "OutBack"]] }
        Track { target: star; property: "rotation"; keys: [[0.25, -140], [0.75, 0, "OutCubic"]] }
        Track { target: rays; property: "scale"; keys: [[0.35, 0], [0.9, 1, "OutCubic"]] }
        Track { target: score; property: "scale"; keys: [[0.55, 0], [0.85, 1, "OutBack"]] }
        Cue { at: 0.55; sound: "star" }
        Track { target: card; property: "opacity"; keys: [[0.6, 0], [0.85, 1]] }
        Track { target: card; property: "y"; keys: [[0.6, 580], [1, 506, "OutBack"]] }
        Cue { at: 0.35; name: "Confetti" }
    }
    Timeline {
        property alias giftFlight: giftFlight

        objectName: "EndGameMenu/CollectStars"

        Track { target: star; property: "scale"; keys: [[0, 1], [0.12, 1.18, "OutQuad"], [0.5, 1, "OutBounce"]] }
        StarFlight { id: giftFlight; stage: page; startPoint: star; middlePoint: leftBend; endPoint: giftBar.tip }
        Track { target: giftBar; property: "poured"; keys: [[0.55, 0], [1.3, 1, "Linear"], [1.6, 1]] }
        TrackGroup {
            name: "Theme"

            StarFlight { start: 0.15; stage: page; startPoint: star; middlePoint: rightBend; endPoint: themeBar.tip }
            Track { target: themeBar; property: "poured"; keys: [[0.7, 0], [1.45, 1, "Linear"]] }
        }
        StarFlight { name: "Leaderboard"; stage: page; startPoint: star; endPoint: leaderboardSlot }
    }
    Timeline {
        objectName: "EndGameMenu/ShowBottomButtons"

        Track { target: bottomButtons; property: "visible"; keys: [[0, false], [0.01, true]] }
        Track { target: bottomButtons; property: "opacity"; keys: [[0, 0], [0.2, 1]] }
        Track { target: bottomButtons; property: "scale"; keys: [[0, 0.6], [0.35, 1, "OutBack"]] }
        Cue { at: 0.01; sound: "popup-open" }
    }
}
