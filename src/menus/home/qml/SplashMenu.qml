import QtQuick
import Letterfield

MenuScreen {
    readonly property alias elements: content

    menu: "SplashMenu"

    Item {
        id: content

        objectName: "SplashMenu/Content"
        anchors.fill: parent

        RoundButton {
            objectName: "SplashMenu/BurgerMenuButton"
            x: Style.margin
            y: Style.margin
            glyph: "menu"

            Badge { objectName: "SplashMenu/ThemesPicto"; x: parent.width - 16; y: -4; visible: false }
            Badge {
                objectName: "SplashMenu/BurgerMenuButton/Picto"
                x: parent.width - 16
                y: -4
                visible: false
                pulsing: true
            }
        }

        TileLogo { id: logo; anchors.horizontalCenter: parent.horizontalCenter; y: Stage.height * 0.17 }

        TextButton {
            id: play

            objectName: "SplashMenu/PlayButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: daily.top
            anchors.bottomMargin: 28
            width: 370
            height: 108
            outlined: true
            breathing: true
            label.objectName: "SplashMenu/NextLevelButton/NextLevelName"
        }

        TextButton {
            id: daily

            property bool locked: false

            objectName: "SplashMenu/DailyPuzzleButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: tiles.top
            anchors.bottomMargin: 64
            width: 310
            height: 78
            color: Style.white
            icon: "calendar"
            key: "SplashMenu_DailyPuzzle"
            textSize: 25

            HomeLock { objectName: "SplashMenu/DailyPuzzleButton/Lock"; x: parent.width - 40; visible: daily.locked }
            Badge {
                objectName: "SplashMenu/DailyPuzzleButton/NewPuzzle"
                x: parent.width - width
                y: -14
                key: "SplashMenu_New"
                pulsing: true
                visible: false
            }
        }

        Row {
            id: tiles

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            spacing: 14
            transform: Translate { id: tilesOffset }

            HomeTile {
                id: wheel

                property bool free: false

                objectName: "SplashMenu/DailyRewardButton"
                icon: "wheel"
                key: "SplashMenu_Wheel"

                Badge {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: -18
                    key: "SplashMenu_Free"
                    pulsing: true
                    visible: wheel.free
                }
            }
            HomeTile { objectName: "SplashMenu/LexicalIQBButton"; icon: "brain"; key: "SplashMenu_LexicalIQ" }
            HomeTile {
                property bool online: true

                objectName: "SplashMenu/LeaderboardImage"
                icon: online ? "trophy" : "offline"
                key: "SplashMenu_Leaderboard"
                label.visible: !countdown.visible

                Item {
                    id: countdown

                    objectName: "SplashMenu/Rankings/RemainingTimer/Root"
                    anchors.fill: parent
                    visible: false

                    Label {
                        objectName: "SplashMenu/Rankings/RemainingTimer/Text"
                        x: 6
                        y: 82
                        width: parent.width - 12
                        height: 26
                        size: 18
                    }
                }
                Badge {
                    objectName: "SplashMenu/RankingsPicto"
                    x: parent.width - 20
                    y: -6
                    pulsing: true
                    visible: false
                }
            }
            HomeTile {
                id: profile

                objectName: "SplashMenu/ProfileButton"
                key: "SplashMenu_Profile"

                ProfilePicture {
                    objectName: "SplashMenu/ProfilePicture"
                    anchors.centerIn: profile.iconItem
                    size: 66
                    opacity: profile.iconItem.opacity
                }
                Badge {
                    objectName: "SplashMenu/ProfilePicto"
                    x: parent.width - 20
                    y: -6
                    pulsing: true
                    visible: false
                }
            }
        }
    }

    // The menu takes actions once one of these two has ended, so they stay short and the flourishes run on.
    Timeline {
        objectName: "SplashMenu/AppearTimeline"
        onPlayed: {
            logoEntrance.play()
            buttonsEntrance.play()
        }

        Track { target: content; property: "opacity"; keys: [[0, 0], [0.18, 1]] }
    }
    Timeline {
        objectName: "SplashMenu/AppearFromLoadingTimeline"
        // The logo is already there, from the loading screen.
        onPlayed: buttonsEntrance.play()

        Track { target: content; property: "opacity"; keys: [[0, 0], [0.18, 1]] }
    }
    Timeline {
        id: logoEntrance

        Track { target: logo; property: "reveal"; keys: [[0, 0], [0.7, 1, "Linear"]] }
    }
    Timeline {
        id: buttonsEntrance

        Track { target: play; property: "scale"; keys: [[0, 0.6], [0.45, 1, "OutBack"]] }
        Track { target: daily; property: "scale"; keys: [[0, 0.6], [0.08, 0.6], [0.5, 1, "OutBack"]] }
        Track { target: tilesOffset; property: "y"; keys: [[0, 70], [0.45, 0, "OutBack"]] }
    }
}
