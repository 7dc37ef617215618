import QtQuick
import Letterfield

// One day of the calendar: its number over a check mark for each of its grids. Days to come are flat and faint.
FeedbackButton {
    id: cell

    property int day
    property int gridsDone
    // The name of a DailyPuzzleDayBackgroundState.
    property string look: "Locked"

    readonly property bool accessible: look !== "Locked"
    readonly property bool completed: look === "Completed"
    readonly property bool selected: look === "Selected"
    readonly property bool coloured: selected || completed

    objectName: "DailyPuzzleMenu/Day" + day
    width: 61
    interactable: look === "NotCompleted"

    Panel {
        anchors.fill: parent
        visible: !cell.accessible
        radius: 16
        color: Style.fade(Style.panel, 0.5)

        Label { anchors.centerIn: parent; text: cell.day; size: Style.textLarge; color: Style.inkFaint }
    }
    Slab {
        anchors.fill: parent
        visible: cell.accessible
        radius: 16
        lip: 5
        shadow: false
        sink: cell.sink
        scale: cell.selected ? 1.1 : 1
        color: cell.selected ? Style.blue : cell.completed ? Style.go : Style.panel

        Behavior on scale { NumberAnimation { duration: Style.smooth; easing.type: Easing.OutBack } }

        Label {
            width: parent.width
            height: parent.height - 20
            text: cell.day
            size: Style.textLarge
            color: cell.coloured ? Style.white : Style.ink
            raised: cell.coloured
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 26
            spacing: 3

            Repeater {
                model: 2

                Rectangle {
                    id: check

                    required property int index
                    readonly property bool done: index < cell.gridsDone

                    width: 19
                    height: width
                    radius: width / 2
                    color: cell.coloured ? Style.fade(Style.white, done ? 1 : 0.35) : done ? Style.go : Style.whiteLip

                    Glyph { anchors.centerIn: parent; visible: check.done; name: "check"; size: 17; color: cell.coloured ? Style.go : Style.white }
                }
            }
        }
    }
}
