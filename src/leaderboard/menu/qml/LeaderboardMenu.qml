import QtQuick
import Letterfield

// The season's prestige bar over the player's group, or over a word on why there is no group to show.
MenuScreen {
    menu: "LeaderboardMenu"
    slides: true

    component Notice: Card {
        id: notice

        property alias icon: mascot.name
        property alias key: message.key
        default property alias content: column.data

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -20
        height: column.y + column.height + 36

        NumberAnimation on scale { running: notice.visible; from: 0.8; to: 1; duration: 350; easing.type: Easing.OutBack }

        Column {
            id: column

            x: 30
            y: 24
            width: notice.width - 2 * x
            spacing: 18

            Icon { id: mascot; anchors.horizontalCenter: parent.horizontalCenter; size: 190 }
            Label { id: message; width: parent.width; lines: 4; size: Style.textLarge }
        }
    }

    Item {
        id: content

        // The name of a LeaderboardMenuState; empty until the menu knows which.
        property string phase
        property bool loading
        property alias periodEndText: periodEndText
        property alias nextPeriodText: nextPeriodText
        property alias opening: opening
        property alias closing: closing

        readonly property bool ended: phase === "ScreenShotEndPeriod"
        readonly property bool ranked: ended || phase === "RunningPeriod"
        readonly property bool invited: phase === "UserHasNotPlayedThisPeriod"
        readonly property bool waiting: phase === "NoActivePeriod" || phase === "NoActiveSeason"

        objectName: "LeaderboardMenu/Content"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Style.headerHeight
        width: Style.contentWidth
        height: parent.height - y - Style.gap
        transform: Translate { id: offset }

        PrestigeBar { id: prestige; objectName: "LeaderboardMenu/LeaderboardSeasonPrestigePoint" }

        Rectangle {
            id: remainingTimeRoot

            anchors.horizontalCenter: parent.horizontalCenter
            y: prestige.height + 20
            width: periodEndText.x + periodEndText.width + 22
            height: 48
            radius: height / 2
            color: Style.glass
            visible: content.ranked || content.invited

            Icon { x: 8; anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 36 }
            MeasuredLabel { id: periodEndText; x: 52; width: Math.min(naturalWidth, 420); height: parent.height; color: Style.white }
        }

        Item {
            id: body

            y: remainingTimeRoot.y + remainingTimeRoot.height + Style.gap
            width: parent.width
            height: parent.height - y

            Spinner { objectName: "LeaderboardMenu/Spinner"; anchors.horizontalCenter: parent.horizontalCenter; y: 160; size: 72; visible: content.loading }
            Heading { id: finalTitle; width: parent.width; height: 40; size: Style.textLarge; key: "Leaderboard_Menu_Final_Ranking"; visible: content.ended }

            Card {
                id: activePeriodRoot

                anchors.fill: parent
                anchors.topMargin: content.ended ? finalTitle.height + 8 : 0
                color: Style.panel
                visible: content.ranked
                transform: Translate {
                    NumberAnimation on y { running: activePeriodRoot.visible; from: 40; to: 0; duration: 350; easing.type: Easing.OutCubic }
                }

                NumberAnimation on opacity { running: activePeriodRoot.visible; from: 0; to: 1; duration: Style.smooth }

                RecyclerView { objectName: "LeaderboardMenu/List"; anchors.fill: parent; anchors.margins: 10; spacing: 6; row: LeaderboardRow {} }
            }

            Notice {
                visible: content.invited
                icon: "mascot-happy"
                key: "Leaderboard_Menu_Not_Played"

                TextButton {
                    objectName: "LeaderboardMenu/PlayButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: 88
                    key: "Leaderboard_Menu_Play"
                    breathing: true
                }
            }

            Notice {
                visible: content.waiting
                icon: "mascot-thinking"
                key: content.phase === "NoActiveSeason" ? "Leaderboard_Menu_Next_Season" : "Leaderboard_Menu_Next_Period"

                Label { id: nextPeriodText; width: parent.width; size: Style.textHero; color: Style.blue }
            }
        }

        Timeline {
            id: opening

            Track { target: content; property: "opacity"; keys: [[0, 0], [0.15, 1]] }
            Track { target: offset; property: "y"; keys: [[0, 40], [0.15, 0, "OutCubic"]] }
        }
        Timeline {
            id: closing

            Cue { at: 0; sound: "whoosh" }
            Track { target: content; property: "opacity"; keys: [[0, 1], [0.15, 0]] }
            Track { target: offset; property: "y"; keys: [[0, 0], [0.15, 40, "InQuad"]] }
        }
    }

    ScreenHeader { backId: "LeaderboardMenu/QuitButton"; key: "Leaderboard_Menu_Title" }
}
