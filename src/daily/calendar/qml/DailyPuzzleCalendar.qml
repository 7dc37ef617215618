import QtQuick
import Letterfield

// The days of a month under the initials of the weekdays (DailyPuzzleCalendarExposer).
Card {
    id: calendar

    property var legend: []
    property int weeks: 5
    property alias cellArea: cellArea
    property Component cell: DailyPuzzleDay {
        // Its place in the six weeks, row by row.
        property int slot

        x: (slot % 7 + 0.5) * calendar.columnWidth - width / 2
        y: (Math.floor(slot / 7) + 0.5) * calendar.rowHeight - height / 2
        height: Math.min(78, calendar.rowHeight - 6)
    }

    readonly property real columnWidth: cellArea.width / 7
    readonly property real rowHeight: cellArea.height / weeks

    height: 524

    Row {
        x: cellArea.x
        y: 14

        Repeater {
            model: calendar.legend

            Label {
                required property int index
                required property string modelData

                width: calendar.columnWidth
                height: 36
                text: modelData
                color: index < 5 ? Style.inkSoft : Style.alert
            }
        }
    }
    Item { id: cellArea; anchors.fill: parent; anchors.margins: 12; anchors.topMargin: 54 }
}
