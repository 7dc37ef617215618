import QtQuick
import Letterfield

// One line for the player's name. It takes keys only between beginEdit() and endEdit(); until then a tap is a signal.
Rectangle {
    id: field

    property alias text: input.text
    property alias placeholderKey: placeholder.key
    property bool editing: false
    // Off where the screen around decides what the back key does: the field then keeps the keyboard through it.
    property bool endsOnBack: true

    signal tapped
    signal editEnded(submitted: bool)

    function beginEdit() {
        editing = true
        input.forceActiveFocus()
        input.selectAll()
    }

    function endEdit(submitted: bool) {
        if (!editing)
            return
        editing = false
        input.deselect()
        input.focus = false
        editEnded(submitted)
    }

    height: 68
    radius: Style.panelRadius
    color: editing ? Style.white : Style.panel
    border.width: 3
    border.color: editing ? Style.blue : Style.track

    Behavior on border.color { ColorAnimation { duration: Style.quick } }

    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        visible: field.editing
        clip: true
        color: Style.ink
        selectionColor: Style.lighten(Style.blue, 0.7)
        selectedTextColor: Style.ink
        font.family: Style.font
        font.bold: true
        // A long name shrinks as it is typed, and scrolls only below the smallest size.
        font.pixelSize: Math.max(Style.textSmall, Math.min(Style.textLarge, Math.floor(Style.textLarge * width / (fullSize.advanceWidth + 2))))
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        // Well past the rule for names, which is explained rather than enforced by lost keys.
        maximumLength: 64
        inputMethodHints: Qt.ImhNoPredictiveText
        onAccepted: field.endEdit(true)
        onTextEdited: Audio.play("key-press")
        Keys.onEscapePressed: if (field.endsOnBack) field.endEdit(false)
        Keys.onBackPressed: if (field.endsOnBack) field.endEdit(false)
    }
    TextMetrics {
        id: fullSize

        font.family: Style.font
        font.bold: true
        font.pixelSize: Style.textLarge
        text: input.text
    }
    // At rest a long name shrinks instead of scrolling.
    Label { anchors.fill: input; visible: !field.editing; text: input.text; size: Style.textLarge }
    Label { id: placeholder; anchors.fill: input; visible: !field.editing && input.text === ""; size: Style.textLarge; color: Style.inkFaint }
    TapArea { anchors.fill: parent; visible: !field.editing; onClicked: field.tapped() }
}
