import QtQuick
import Letterfield

// The ways on after a wrong answer: a video for another try, coins to count it as right, or leaving.
Item {
    id: choices

    property string price
    property bool tryAgainOffered

    property alias tryAgainButton: tryAgainButton
    property alias continueButton: continueButton
    property alias leaveButton: leaveButton

    property real offer: tryAgainOffered ? 1 : 0
    property real pop: visible ? 1 : 0

    objectName: "QuizMenu/BottomButtonContainer"
    width: Style.contentWidth
    height: 160
    opacity: 0
    visible: opacity > 0
    enabled: false

    Behavior on offer { NumberAnimation { duration: 500; easing.type: Easing.InOutSine } }
    Behavior on pop { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }

    AdButton {
        id: tryAgainButton

        objectName: "QuizMenu/BottomButtonContainer/TryAgainButton"
        width: 240
        outlined: true
        key: "Quiz_TryAgain"
        opacity: choices.offer
        visible: opacity > 0
        scale: choices.pop
    }
    TextButton {
        id: continueButton

        objectName: "QuizMenu/BottomButtonContainer/ContinueButton"
        // In the middle while there is no video beside it.
        x: (choices.width - width) * (1 + choices.offer) / 2
        width: 240
        outlined: true
        key: "Quiz_Continue"
        scale: choices.pop

        PriceTag {
            objectName: "QuizMenu/BottomButtons/Continue/CoinsPriceText"
            x: parent.width - width - 6
            y: -20
            text: choices.price
        }
    }
    TextButton {
        id: leaveButton

        objectName: "QuizMenu/BottomButtonContainer/SkipButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 94
        height: Style.target
        color: Style.white
        key: "Quiz_Leave"
        scale: choices.pop
    }
}
