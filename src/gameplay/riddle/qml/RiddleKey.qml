import QtQuick
import Letterfield

// A key of the Riddle's keyboard.
FeedbackButton {
    id: key

    property alias letter: face.letter
    property alias letterState: face.letterState

    function finishTurn() {
        face.finishTurn()
    }

    objectName: "Riddle/Key/" + face.letter
    width: 65
    height: 70
    sound: "key-press"

    RiddleLetter { id: face; anchors.fill: parent; isKey: true; sink: key.sink }
}
