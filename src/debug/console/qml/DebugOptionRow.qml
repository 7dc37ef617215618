import QtQuick
import Letterfield

// One option. It only reports what the tester asks for; `value` is what the game then says.
DebugTile {
    id: row

    // An OptionKind.
    property string kind
    property string value
    readonly property bool hasField: kind === "Integer" || kind === "Text"

    signal applied(text: string)

    glyph: kind === "Operation" ? "play_arrow" : kind !== "Switch" ? "" : value === "true" ? "check_box" : "check_box_outline_blank"
    reserved: glyph ? 46 : controls.width + 10
    onClicked: applied(value === "true" ? "false" : "true")

    component Stepper: TapArea {
        property alias glyph: sign.name

        width: Style.target
        height: Style.target

        Glyph { id: sign; anchors.centerIn: parent; color: parent.pressed ? Style.ink : Style.blue }
    }

    Row {
        id: controls

        anchors { right: parent.right; rightMargin: row.kind === "Integer" ? 0 : 6 }
        visible: row.glyph === ""

        Stepper {
            objectName: "Less"
            visible: row.kind === "Integer"
            glyph: "remove"
            onClicked: row.applied(String(Number(row.value) - 1))
        }
        Item {
            width: row.kind === "Integer" ? 104 : 210
            height: row.height

            Rectangle {
                anchors { fill: parent; topMargin: 6; bottomMargin: 6 }
                visible: row.hasField
                radius: 12
                color: Style.white
                border.width: 2
                border.color: input.activeFocus ? Style.blue : Style.track
            }
            Label {
                anchors.fill: input
                visible: !input.activeFocus
                text: row.value
                elide: Text.ElideMiddle
                color: row.hasField ? Style.ink : Style.inkSoft
            }
            TextInput {
                id: input

                anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
                visible: activeFocus
                clip: true
                color: Style.ink
                selectionColor: Style.lighten(Style.blue, 0.7)
                selectedTextColor: Style.ink
                font { family: Style.font; bold: true; pixelSize: Style.textBody }
                horizontalAlignment: TextInput.AlignHCenter
                verticalAlignment: TextInput.AlignVCenter
                inputMethodHints: row.kind === "Integer" ? Qt.ImhFormattedNumbersOnly : Qt.ImhNoPredictiveText
                onAccepted: {
                    focus = false
                    row.applied(text)
                }
            }
            TapArea {
                objectName: "Value"
                anchors.fill: parent
                visible: row.hasField && !input.activeFocus
                onClicked: {
                    input.text = row.value
                    input.forceActiveFocus()
                    input.selectAll()
                }
            }
        }
        Stepper {
            objectName: "More"
            visible: row.kind === "Integer"
            glyph: "add"
            onClicked: row.applied(String(Number(row.value) + 1))
        }
    }
}
