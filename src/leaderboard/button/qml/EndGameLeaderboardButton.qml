import QtQuick
import Letterfield

// At the end of a level: the player's rank and the time left, or a result that waits.
Item {
    id: root

    property bool showsResult: false
    property alias timerText: timer.label
    property alias rankText: rank.label
    property alias displayIcon: displayIcon
    property alias displayRank: displayRank
    property alias displayResult: displayResult
    // For the tutorial's frame to take them in.
    readonly property alias rankBadge: rank
    readonly property alias resultBadge: resultDot

    objectName: "EndGameMenu/Leaderboard/Root"
    anchors.fill: parent
    visible: false

    ThickButton {
        id: button

        objectName: "EndGameMenu/Leaderboard/Button"
        width: parent.width
        height: parent.height - 18
        radius: 26

        Icon { id: cup; anchors.horizontalCenter: parent.horizontalCenter; y: 12; name: "trophy"; size: 54 }
        Label { x: 6; y: 64; width: parent.width - 2 * x; height: 26; size: 18; key: root.showsResult ? "EndGame_Leaderboard_Result" : "SplashMenu_Leaderboard" }
        Badge {
            id: timer

            anchors.horizontalCenter: parent.horizontalCenter
            y: root.height - height
            maximumWidth: parent.width - 16
            label.objectName: "EndGameMenu/Leaderboard/Timer/Text"
            color: Style.video
            visible: !root.showsResult
        }
        Badge { id: rank; anchors.horizontalCenter: parent.horizontalCenter; y: -22; color: Style.orange; label.size: Style.textBody; scale: 0; visible: scale > 0 }
        Badge { id: resultDot; x: parent.width - 20; y: -6; pulsing: true; visible: root.showsResult }
    }
    // What a tutorial frames: the button with the badges that stand out of it.
    Item {
        objectName: "EndGameMenu/Leaderboard/Frame"
        y: button.y + Math.min(0, rank.scale > 0 ? rank.y : 0, root.showsResult ? resultDot.y : 0)
        width: root.showsResult ? Math.max(parent.width, button.x + resultDot.x + resultDot.width) : parent.width
        height: parent.height - y
    }

    Timeline {
        id: displayIcon

        Track { target: button; property: "scale"; keys: [[0.6, 0], [1, 1, "OutBack"]] }
    }
    Timeline {
        id: displayRank

        Cue { at: 0.02; sound: "unlock" }
        Track { target: rank; property: "scale"; keys: [[0, 0], [0.35, 1, "OutBack"]] }
        Track { target: cup; property: "scale"; keys: [[0, 1], [0.12, 1.25, "OutQuad"], [0.5, 1, "OutBounce"]] }
    }
    Timeline {
        id: displayResult

        Nested { timeline: displayIcon }
        Track { target: cup; property: "rotation"; keys: [[1, 0], [1.1, 14], [1.8, 0, "OutElastic"]] }
    }
}
