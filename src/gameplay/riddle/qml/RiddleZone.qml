import QtQuick
import Letterfield

// The Riddle, in the place of the words and the grid.
Item {
    objectName: "Riddle/Zone"
    visible: false

    RiddleBoard {
        objectName: "Riddle/Word/List/"
        width: parent.width
        height: keyboard.y - 30
    }
    // Coloured keys would melt into a landscape of their own hue.
    Rectangle {
        anchors.fill: keyboard
        anchors.margins: -9
        radius: 22
        color: Style.glass
    }
    RiddleKeyboard {
        id: keyboard

        objectName: "Riddle/KeyboardExposer"
        anchors { bottom: parent.bottom; bottomMargin: 10 }
        width: parent.width
    }
}
