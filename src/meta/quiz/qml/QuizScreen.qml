import QtQuick
import Letterfield

// One quiz, from its jingle to its last question.
Item {
    id: screen

    property bool hasGift: true
    property string helpText
    property int countdown: 0
    property string continuePrice
    property bool tryAgainOffered: false
    // Styled text.
    property string question
    // How the mascot takes it: "thinking", "happy" or "sad".
    property string mood: "thinking"
    property string fact
    property bool factRead: false

    property alias jingle: jingle
    property alias jingleOpening: jingle.opening
    property alias playButton: jingle.playButton
    property alias board: board
    property alias progressBar: progressBar
    property alias questionCard: questionCard
    property alias verdict: questionCard.verdict
    property list<Item> answerButtons: [answer0, answer1, answer2]
    property alias choices: choices
    property alias tryAgainButton: choices.tryAgainButton
    property alias continueButton: choices.continueButton
    property alias leaveButton: choices.leaveButton
    property alias factButton: factButton
    property alias factOpening: factOpening
    property alias factClosing: factClosing
    property alias closing: closing

    objectName: "QuizScreen"
    anchors.fill: parent

    Item {
        id: page

        anchors.centerIn: parent
        width: 540
        height: 1080

        QuizJingle {
            id: jingle

            anchors.fill: parent
            hasGift: screen.hasGift
            helpText: screen.helpText
            countdown: screen.countdown
        }
        Item {
            id: board

            objectName: "QuizMenuContainer"
            anchors.fill: parent
            opacity: 0
            visible: opacity > 0

            QuizProgressBar { id: progressBar; x: Style.margin; y: 104; hasGift: screen.hasGift }
            QuizQuestionCard { id: questionCard; x: Style.margin; y: 346; text: screen.question; mood: screen.mood }
            Column {
                x: 40
                y: 600
                spacing: 16

                QuizAnswerButton { id: answer0; index: 0 }
                QuizAnswerButton { id: answer1; index: 1 }
                QuizAnswerButton { id: answer2; index: 2 }
            }
            QuizChoices {
                id: choices

                x: Style.margin
                y: 912
                price: screen.continuePrice
                tryAgainOffered: screen.tryAgainOffered
            }
            Card {
                id: factCard

                x: 40
                y: 640
                width: 460
                height: 200
                opacity: 0
                visible: opacity > 0

                Ribbon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.verticalCenter: parent.top
                    color: Style.orange
                    textSize: 24
                    key: "Quiz_DidYouKnow"
                }
                Icon { x: 20; y: 66; name: "hint"; size: 84 }
                Label {
                    objectName: "QuizMenu/DidYouKnow/Content/Text"
                    x: 116
                    y: 40
                    width: parent.width - x - 24
                    height: 140
                    lines: 4
                    size: Style.textLarge
                    horizontalAlignment: Text.AlignLeft
                    text: screen.fact
                }
            }
            Heading {
                x: Style.margin
                y: 900
                width: Style.contentWidth
                size: Style.textLarge
                key: "Popup_TapToContinue"
                opacity: screen.factRead ? 1 : 0
                visible: opacity > 0

                Behavior on opacity { NumberAnimation { duration: Style.smooth } }
            }
        }
    }

    TapArea {
        id: factButton

        objectName: "QuizMenu/DidYouKnow/ForegroundButton"
        anchors.fill: parent
        visible: screen.factRead
    }

    Timeline {
        id: factOpening

        objectName: "QuizJingleMenu/DidYouKnow/Opening/Timeline"

        Cue { at: 0; sound: "popup-open" }
        Track { target: factCard; property: "opacity"; keys: [[0, 0], [0.15, 1]] }
        Track { target: factCard; property: "scale"; keys: [[0, 0.7], [0.35, 1, "OutBack"]] }
    }
    Timeline {
        id: factClosing

        objectName: "QuizJingleMenu/DidYouKnow/Clossing/Timeline"

        Cue { at: 0; sound: "popup-close" }
        Track { target: factCard; property: "opacity"; keys: [[0, 1], [0.2, 0]] }
        Track { target: factCard; property: "scale"; keys: [[0, 1], [0.2, 0.85, "InBack"]] }
    }
    Timeline {
        id: closing

        objectName: "QuizJingleMenu/Closing/Timeline"

        Cue { at: 0; sound: "whoosh" }
        Track { target: page; property: "opacity"; keys: [[0, 1], [0.3, 0, "InQuad"]] }
        Track { target: page; property: "scale"; keys: [[0, 1], [0.3, 0.9, "InBack"]] }
    }
}
