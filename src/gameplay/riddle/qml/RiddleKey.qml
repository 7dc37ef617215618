import QtQuick
import Letterfield

// A key of the Riddle's keyboard.
FeedbackButton {
    id: key

    property int letterState: 1

    function prepare(letter: string, newState: int) {
        letterState = newState
        face.prepare(letter, newState)
        opacity = 0
    }

    objectName: "Riddle/Key/" + face.letter
    width: 65
    height: 70
    sound: "key-press"
    onLetterStateChanged: face.letterState = letterState

    RiddleLetter { id: face; anchors.fill: parent; isKey: true; sink: key.sink }
}
