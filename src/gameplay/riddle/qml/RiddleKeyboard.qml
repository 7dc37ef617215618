import QtQuick
import Letterfield

// The Riddle's letters in two rows, over its skip, validate and erase buttons. A key's id is "Riddle/Key/<letter>".
Column {
    id: keyboard

    property var rowLengths: [0, 0]
    property alias erase: erase
    property alias validate: validate
    property alias skip: skip

    function keys(): var {
        return [upper, lower].reduce((all, row) => all.concat(row.keys()), [])
    }

    spacing: 10

    component KeyRow: Row {
        id: row

        property alias count: repeater.model

        function keys(): var {
            return Array.from({length: repeater.count}, (_, i) => repeater.itemAt(i))
        }

        anchors.horizontalCenter: parent.horizontalCenter
        height: 70
        spacing: 7

        Repeater { id: repeater; RiddleKey {} }
    }

    KeyRow { id: upper; count: keyboard.rowLengths[0] }
    KeyRow { id: lower; count: keyboard.rowLengths[1] }

    Item {
        id: actions

        // The validate key is only as wide as its word, and the keys on either side take the rest, so that
        // "Überspringen" and "Controleren" are drawn at the size of their neighbours.
        readonly property real sideWidth: (width - validate.width) / 2 - 10
        readonly property int textSize: 21

        width: keyboard.width
        height: 70

        TextButton {
            id: skip

            objectName: "Riddle/SkipButton"
            anchors.bottom: parent.bottom
            width: actions.sideWidth
            height: 62
            textSize: actions.textSize
            color: Style.white
            key: "Riddle_Skip_Button"
        }
        TextButton {
            id: validate

            objectName: "Riddle/ValidateButton"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: Math.max(120, validate.label.naturalWidth + 2 * validate.sidePadding)
            height: 62
            textSize: actions.textSize
            muted: !interactable
            breathing: interactable
            key: "Riddle_Validate_Button"
        }
        ThickButton {
            id: erase

            objectName: "Riddle/EraseButton"
            anchors { bottom: parent.bottom; right: parent.right }
            width: actions.sideWidth
            height: 62
            muted: !interactable
            sound: ""

            Glyph { anchors.centerIn: parent; name: "backspace"; color: erase.textColor }
        }
    }
}
