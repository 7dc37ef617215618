import QtQuick
import Letterfield

// A line of a settings list: a coloured symbol and a caption. Children go on its right.
Item {
    id: row

    property alias glyph: symbol.name
    property alias tint: disc.color
    property alias key: caption.key
    default property alias trailing: tail.data

    implicitHeight: 72

    Rectangle {
        id: disc

        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 46
        height: 46
        radius: 15
        color: Style.blue

        Glyph { id: symbol; anchors.centerIn: parent; size: 28; color: Style.white }
    }
    Label {
        id: caption

        anchors {
            left: disc.right
            right: tail.left
            leftMargin: 16
            rightMargin: 8
            top: parent.top
            bottom: parent.bottom
        }
        horizontalAlignment: Text.AlignLeft
        lines: 2
        size: 23
    }
    Row {
        id: tail

        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        spacing: 8
    }
}
