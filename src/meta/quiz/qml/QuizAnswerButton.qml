import QtQuick
import Letterfield

// One of a question's three answers.
ThickButton {
    id: button

    property int index
    property string answer
    // The name of a QuizAnswerButtonState.
    property string status: "Hidden"

    function arrive() {
        arrival.play()
    }
    // The player paid to have this, the right answer, chosen.
    function showCorrection() {
        correction.play()
    }

    objectName: "QuizMenu/AnswerButtonContainer/AnswerButton" + index
    width: 460
    height: 84
    radius: 26
    color: status === "Correct" ? Style.go : status === "Incorrect" ? Style.alert : Style.white
    outlined: status === "Correct" || status === "Incorrect"
    interactable: status === "Clickable"
    opacity: status === "Hidden" ? 0 : 1
    transform: Translate { id: offset }

    Behavior on color { ColorAnimation { duration: 200 } }
    Behavior on opacity { NumberAnimation { duration: 200 } }

    Label {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        size: 30
        color: button.textColor
        raised: !Style.isPale(button.faceColor)
        text: button.answer
    }

    Timeline {
        id: arrival

        Cue { at: 0; sound: "letter-flip" }
        Track { target: offset; property: "y"; keys: [[0, 340 - 100 * button.index], [0.2, 0, "OutExpo"]] }
    }
    Timeline {
        id: correction

        Cue { at: 0; sound: "right-answer" }
        Track { target: button; property: "scale"; keys: [[0, 0.95], [0.1, 1.06, "OutQuad"], [0.2, 1]] }
    }
}
