import QtQuick
import Letterfield

// What can be done with the selected day (DailyPlayButtonAreaExposer).
Item {
    id: area

    // The name of a DailyPuzzlePlayButtonVisualState.
    property string mode: "NoDaySelected"
    property alias stateText: stateText
    property alias playButton: playButton
    property alias payButtons: payButtons
    property alias payCoinsButton: payCoinsButton
    property alias playAdButton: playAdButton

    width: Style.contentWidth
    height: 170

    Rectangle {
        width: parent.width
        height: 60
        radius: Style.panelRadius
        color: Style.glass

        Label { id: stateText; anchors.fill: parent; anchors.leftMargin: 16; anchors.rightMargin: 16; lines: 2; color: Style.white }
    }
    TextButton {
        id: playButton

        objectName: "DailyPuzzleMenu/PlayButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 340
        height: 92
        visible: area.mode === "DayUnlocked"
        key: "Daily_Puzzle_Play"
        outlined: true
        breathing: true
    }
    Row {
        id: payButtons

        anchors.centerIn: playButton
        spacing: 24
        visible: area.mode === "DayLocked"

        TextButton { id: payCoinsButton; objectName: "DailyPuzzleMenu/PayCoinsButton"; width: 230; height: 84; icon: "coin"; outlined: true }
        // Not an AdButton: it is offered whether or not a video has loaded.
        TextButton {
            id: playAdButton

            objectName: "DailyPuzzleMenu/PlayAdButton"
            width: 230
            height: 84
            color: Style.video
            glyph: "play_circle_filled"
            key: "Daily_Puzzle_Watch_Video"
            outlined: true
        }
    }
    Icon {
        anchors.centerIn: playButton
        anchors.verticalCenterOffset: 4
        visible: area.mode === "NoDaySelected"
        name: "mascot-happy"
        size: 112

        Sparkles { anchors.fill: parent; anchors.leftMargin: -70; anchors.rightMargin: -70 }
    }
}
