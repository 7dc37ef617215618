import QtQuick
import Letterfield

// The question, with the mascot looking over it. `verdict` shows what the mascot's mood says of the answer.
Item {
    id: root

    property alias text: sentence.markup
    property string mood
    property alias verdict: verdict

    readonly property bool wasRight: mood === "happy"
    readonly property color verdictColor: wasRight ? Style.go : Style.alert

    objectName: "QuizMenu/QuestionContainer"
    width: Style.contentWidth
    height: 220
    opacity: 0

    Icon { anchors.horizontalCenter: parent.horizontalCenter; y: -134; name: "mascot-" + root.mood; size: 160 }
    Card {
        id: card

        anchors.fill: parent

        Label {
            id: sentence

            objectName: "QuizMenu/Question"
            anchors.fill: parent
            anchors.margins: 26
            lines: 4
            size: Style.textTitle
        }
        Rectangle {
            id: outline

            objectName: "QuizMenu/QuestionBorder"
            anchors.fill: parent
            radius: card.radius
            color: "transparent"
            border.width: 6
            border.color: root.verdictColor
            opacity: 0
        }
    }
    Ribbon {
        id: feedback

        objectName: "QuizMenu/Feedback"
        anchors.horizontalCenter: parent.horizontalCenter
        color: root.verdictColor
        textSize: 24
        key: root.wasRight ? "Quiz_Right" : "Quiz_Wrong"
        opacity: outline.opacity
        visible: opacity > 0
    }

    Timeline {
        id: verdict

        onPlayed: Audio.play(root.wasRight ? "right-answer" : "wrong-answer")

        Track { target: feedback; property: "y"; keys: [[0, 60], [0.35, -26, "OutBack"]] }
        Track { target: card; property: "scale"; keys: [[0, 1], [0.08, 0.5, "OutQuad"], [0.19, 1.1, "OutQuad"], [0.25, 1]] }
        Track { target: outline; property: "opacity"; keys: [[0, 0], [0.25, 1], [0.5, 1], [0.7, 0]] }
    }
}
