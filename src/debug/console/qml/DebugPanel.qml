import QtQuick
import Letterfield

// The list of pages, or the options of one. Only testers read it, so it is not translated.
Item {
    id: panel

    property bool open: false
    property var pages: []
    // The label of the page on show; "" for the list.
    property string page
    // Each has a `name` and a `kind`, and its value at the same place in `values`.
    property var options: []
    property var values: []
    // Of the last option used: `option`, the number of `errors` that it logged, and a `message`.
    property var outcome: null

    signal closeRequested
    signal backRequested
    signal pageChosen(index: int)
    signal applied(index: int, text: string)

    // "NextDailyRewardIsCoin" reads "Next Daily Reward Is Coin".
    function spaced(name: string): string {
        return name.replace(/([a-z])([A-Z0-9])/g, "$1 $2").replace(/([0-9])([A-Z])/g, "$1 $2")
    }

    objectName: "DebugPanel"
    anchors.fill: parent
    opacity: open ? 1 : 0
    visible: opacity > 0
    enabled: open
    onOpenChanged: Audio.play(open ? "popup-open" : "popup-close")
    onPageChanged: {
        outcome = null
        optionList.contentY = 0
        // Ends the edit of a field.
        sheet.forceActiveFocus()
    }
    onOutcomeChanged: if (outcome) flash.restart()

    Behavior on opacity { NumberAnimation { duration: Style.quick } }

    component Page: Flickable {
        anchors { fill: parent; margins: 16; topMargin: 92; bottomMargin: 104 }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
    }

    Rectangle { anchors.fill: parent; color: Style.scrim }
    TapArea { anchors.fill: parent }

    Card {
        id: sheet

        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Style.gap, 640)
        height: parent.height - 2 * Style.margin - Style.gap
        scale: 0.96 + 0.04 * panel.opacity

        RoundButton {
            objectName: "DebugPanel/Back"
            x: 16
            y: 16
            visible: panel.page !== ""
            glyph: "arrow_back"
            color: Style.blue
            tapArea.onClicked: panel.backRequested()
        }
        Label {
            x: 84
            y: 16
            width: parent.width - 2 * x
            height: Style.target
            text: panel.page || "Debug options"
            size: Style.textTitle
        }
        RoundButton {
            objectName: "DebugPanel/Close"
            x: parent.width - width - 16
            y: 16
            glyph: "close"
            color: Style.alert
            tapArea.onClicked: panel.closeRequested()
        }

        Page {
            visible: panel.page === ""
            contentHeight: tiles.height

            Grid {
                id: tiles

                width: parent.width
                columns: 2
                spacing: 10

                Repeater {
                    model: panel.pages

                    DebugTile {
                        required property int index
                        required property string modelData

                        objectName: "DebugPage/" + modelData
                        width: (tiles.width - tiles.spacing) / 2
                        height: 90
                        text: modelData
                        glyph: "chevron_right"
                        onClicked: panel.pageChosen(index)
                    }
                }
            }
        }
        Page {
            id: optionList

            objectName: "DebugPanel/Options"
            visible: panel.page !== ""
            contentHeight: rows.height

            Column {
                id: rows

                width: parent.width
                spacing: 6

                Repeater {
                    model: panel.options

                    DebugOptionRow {
                        required property int index
                        required property var modelData

                        objectName: "DebugOption/" + modelData.name
                        width: rows.width
                        text: panel.spaced(modelData.name)
                        kind: modelData.kind
                        value: panel.values[index] ?? ""
                        onApplied: text => panel.applied(index, text)
                    }
                }
            }
        }
        Rectangle {
            x: parent.width - 11
            y: optionList.y + optionList.height * optionList.visibleArea.yPosition
            width: 6
            height: optionList.height * optionList.visibleArea.heightRatio
            visible: optionList.visible && optionList.contentHeight > optionList.height
            radius: 3
            color: Style.inkFaint
        }

        Rectangle {
            id: report

            readonly property int errors: panel.outcome ? panel.outcome.errors : 0

            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
            height: 78
            radius: Style.panelRadius
            color: !panel.outcome ? Style.panel : Style.lighten(errors > 0 ? Style.alert : Style.go, 0.8)

            NumberAnimation { id: flash; target: report; property: "opacity"; from: 0.2; to: 1; duration: Style.smooth }

            Label {
                anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
                lines: 3
                size: Style.textSmall
                elide: Text.ElideRight
                color: panel.outcome ? Style.ink : Style.inkSoft
                text: {
                    if (!panel.outcome)
                        return "F1, or three taps on the top left corner,\nopens this panel."
                    const more = report.errors > 1 ? ` (and ${report.errors - 1} more in the log)` : ""
                    return panel.outcome.message + more || `Done: ${panel.spaced(panel.outcome.option)}`
                }
            }
        }
    }
}
