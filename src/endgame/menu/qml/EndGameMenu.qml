import QtQuick
import Letterfield

// After a level: its stars pour into the gift bar and the theme bar, then the player moves on.
MenuScreen {
    menu: "EndGameMenu"

    Item {
        id: root

        property string praise
        property string subtitle
        property string score

        property alias opening: opening
        property alias collectStars: collectStars
        property alias rewardedStars: rewardedStars
        property alias showBottomButtons: showBottomButtons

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
                y: 422
                size: Style.textHero
                color: Style.coin
                text: root.score

                Rectangle {
                    z: -2
                    anchors.centerIn: parent
                    width: score.implicitWidth + 56
                    height: 64
                    radius: 28
                    color: Style.glass
                }
            }

            Item { id: upperLeft; x: 20; y: 330 }
            Item { id: upperRight; x: 560; y: 400 }
            Item { id: lowerLeft; x: -20; y: 780 }
            Item { id: lowerRight; x: 560; y: 780 }

            // Beside the star: the missions button on the left, the leaderboard button on the right, wide enough for
            // the time left in every language ("13 Std. 59 Min.").
            Item { id: missionSlot; x: Style.margin; y: 264; width: 140; height: 130; EndGameMissionButton {} }
            Item { id: leaderboardSlot; x: parent.width - width - Style.margin; y: 264; width: 140; height: 130; EndGameLeaderboardButton {} }

            Card {
                id: card

                x: Style.margin
                y: 506
                height: 232

                StarBar {
                    id: giftBar

                    objectName: "EndGameMenu/EndGamePopup/ProgressBarNoTheme"
                    x: 26
                    y: 16
                    width: parent.width - 2 * x
                    key: "EndGameMenu_NextGift"
                    fillColor: Style.orange

                    Icon { name: "gift"; size: parent.width }
                }
                StarBar {
                    id: themeBar

                    objectName: "EndGameMenu/EndGamePopup/ProgressBarOnlyTheme"
                    x: giftBar.x
                    y: 118
                    width: giftBar.width
                    key: "EndGameMenu_NextTheme"
                    fillColor: accent.color

                    ThemeAccent { id: accent }
                    ThemeThumbnail { objectName: "EndGameMenu/EndGamePopup/IconThemeMain"; anchors.fill: parent; frameColor: Style.track }
                }
            }

            Item {
                id: bottomButtons

                y: 764
                width: parent.width
                height: 220

                StarMultiplier { id: multiplier; anchors.horizontalCenter: parent.horizontalCenter }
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
                // It comes in slowly and goes at once: the next level's button comes up where it stands.
                visible: parent.enabled
                opacity: parent.enabled ? 0.9 : 0

                Behavior on opacity { NumberAnimation { duration: 500 } }
            }
        }
    }

    Timeline {
        id: opening

        onCue: confetti.play()

        Cue { at: 0.1; sound: "reward-fanfare" }
        Track { target: headline; property: "scale"; keys: [[0.1, 0], [0.5, 1, "OutBack"]] }
        Track { target: star; property: "scale"; keys: [[0.25, 0], [0.75, 1, "OutBack"]] }
        Track { target: star; property: "rotation"; keys: [[0.25, -140], [0.75, 0, "OutCubic"]] }
        Track { target: rays; property: "scale"; keys: [[0.35, 0], [0.9, 1, "OutCubic"]] }
        Track { target: score; property: "scale"; keys: [[0.55, 0], [0.85, 1, "OutBack"]] }
        Cue { at: 0.55; sound: "star" }
        Track { target: missionSlot; property: "scale"; keys: [[0.6, 0], [1, 1, "OutBack"]] }
        Track { target: card; property: "opacity"; keys: [[0.6, 0], [0.85, 1]] }
        Track { target: card; property: "y"; keys: [[0.6, 580], [1, 506, "OutBack"]] }
        Cue { at: 0.35; name: "Confetti" }
    }
    StarPour {
        id: collectStars

        page: page
        source: star
        giftBend: upperLeft
        themeBend: upperRight
        gifts: giftBar
        themes: themeBar
        leaderboard: leaderboardSlot

        Track { target: star; property: "scale"; keys: [[0, 1], [0.12, 1.18, "OutQuad"], [0.5, 1, "OutBounce"]] }
    }
    StarPour {
        id: rewardedStars

        page: page
        source: multiplier
        giftBend: lowerLeft
        themeBend: lowerRight
        gifts: giftBar
        themes: themeBar
        leaderboard: leaderboardSlot
    }
    Timeline {
        id: showBottomButtons

        Track { target: bottomButtons; property: "visible"; keys: [[0, false], [0.01, true]] }
        Track { target: bottomButtons; property: "opacity"; keys: [[0, 0], [0.2, 1]] }
        Track { target: bottomButtons; property: "scale"; keys: [[0, 0.6], [0.35, 1, "OutBack"]] }
        Cue { at: 0.01; sound: "popup-open" }
    }
}
