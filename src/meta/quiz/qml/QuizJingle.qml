import QtQuick
import Letterfield

// Announces a quiz and counts down to its first question.
Item {
    id: jingle

    property bool hasGift
    property string helpText
    property int countdown

    property alias opening: opening
    property alias playButton: playButton

    objectName: "QuizJingleMenuContainer"
    opacity: 0
    visible: opacity > 0
    enabled: false
    onCountdownChanged: tick.play()

    Rays { id: rays; anchors.centerIn: host; size: 520; opacity: 0.8 }
    Icon {
        id: host

        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        name: "mascot-happy"
        size: 230

        Icon { x: 170; y: -34; name: "quiz"; size: 120; rotation: 12 }
        Sparkles { anchors.fill: parent; anchors.margins: -70 }
    }
    Heading { id: title; x: Style.margin; y: 416; width: Style.contentWidth; size: 72; key: "Quiz_Title" }
    Card {
        id: help

        x: 40
        y: 540
        width: 460
        height: 150

        Icon { x: 22; y: 27; name: "gift"; size: 96; visible: jingle.hasGift }
        Label {
            objectName: "QuizJingleMenu/OnBoardingText"
            x: jingle.hasGift ? 134 : 24
            y: 14
            width: parent.width - x - 24
            height: parent.height - 2 * y
            lines: 4
            size: 24
            text: jingle.helpText
        }
    }
    Heading {
        id: seconds

        objectName: "QuizJingleMenu/Countdown"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 730
        visible: jingle.countdown > 0
        size: 84
        color: Style.coin
        text: jingle.countdown
    }
    TextButton {
        id: playButton

        objectName: "QuizJingleMenu/PlayButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 868
        width: 340
        height: 100
        outlined: true
        breathing: true
        key: "Quiz_Play"
    }
    Burst { id: confetti; objectName: "QuizJingleMenu/Particles"; anchors.centerIn: host; count: 44; radius: 320 }

    Timeline {
        id: opening

        objectName: "QuizJingleMenu/Timeline"
        onCue: confetti.play()

        Cue { at: 0; sound: "reward-fanfare" }
        Track { target: host; property: "scale"; keys: [[0, 0], [0.45, 1, "OutBack"]] }
        Track { target: rays; property: "scale"; keys: [[0.1, 0], [0.7, 1, "OutCubic"]] }
        Track { target: title; property: "scale"; keys: [[0.25, 0], [0.6, 1, "OutBack"]] }
        Track { target: help; property: "opacity"; keys: [[0.5, 0], [0.75, 1]] }
        Track { target: help; property: "y"; keys: [[0.5, 610], [0.9, 540, "OutBack"]] }
        Track { target: playButton; property: "scale"; keys: [[0.8, 0], [1.1, 1, "OutBack"]] }
        Cue { at: 0.2; name: "Confetti" }
    }
    Timeline {
        id: tick

        Cue { at: 0; sound: "countdown-tick" }
        Track { target: seconds; property: "scale"; keys: [[0, 1.6], [0.3, 1, "OutBack"]] }
    }
}
