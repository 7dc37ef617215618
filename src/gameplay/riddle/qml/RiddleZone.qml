import QtQuick
import Letterfield

Item {
    objectName: "Riddle/Zone"
    visible: false

    RiddleBoard {
        objectName: "Riddle/Word/List/"
        width: parent.width
        height: keyboard.y - 22
    }
    RiddleKeyboard {
        id: keyboard

        objectName: "Riddle/KeyboardExposer"
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
