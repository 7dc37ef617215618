import QtQuick
import Letterfield

// The month of daily puzzles: its gifts, its days, and the way into the selected one.
MenuScreen {
    menu: "DailyPuzzleMenu"

    Item {
        id: content

        objectName: "DailyPuzzleMenu/Content"
        anchors.fill: parent

        ScreenHeader { backId: "DailyPuzzleMenu/BackButton"; key: "SplashMenu_DailyPuzzle" }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Style.headerHeight + 36 + (parent.height - 1080) / 3
            spacing: Style.margin

            DailyPuzzleProgress { objectName: "DailyPuzzleMenu/Progress"; flightStage: content }
            DailyPuzzleCalendar { objectName: "DailyPuzzleMenu/Calendar" }
            DailyPuzzlePlayArea { objectName: "DailyPuzzleMenu/PlayArea" }
        }
    }
}
