import QtQuick
import Letterfield

// The celebration over the levels of a category whose last one has just been won.
Item {
    id: celebration

    property alias congratulationText: title

    objectName: "Gallery/Completed"
    width: 440
    height: 190
    visible: opacity > 0
    opacity: 0

    Rays { anchors.centerIn: parent; size: 700 }
    Card {
        id: card

        anchors.fill: parent

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: -62; name: "star"; size: 116 }
        Label { id: title; x: 24; y: 56; width: parent.width - 48; height: 70; size: 46 }
        Label { x: 24; y: 128; width: parent.width - 48; key: "CategoryCompleted_Description"; color: Style.inkSoft }
    }
    Burst { id: confetti; anchors.centerIn: parent; radius: 320 }

    Animator {
        objectName: "Gallery/Completed/Animator"
        initial: ["Visible"]

        AnimatorState {
            name: "Visible"; triggers: ["VisibleInstant"]

            Track { target: celebration; property: "opacity"; keys: [[0, 0]] }
        }
        AnimatorState {
            name: "CompleteCategory"; triggers: ["CompleteCategory"]; next: "CategoryCompleted"

            Track { target: celebration; property: "opacity"; keys: [[0, 0], [0.2, 1], [2.2, 1], [2.5, 0]] }
            Track { target: card; property: "scale"; keys: [[0, 0.4], [0.45, 1, "OutBack"]] }
            Track { target: confetti; property: "progress"; keys: [[0.1, 0], [1.9, 1, "Linear"]] }
            Cue { at: 0.05; sound: "reward-fanfare" }
        }
        AnimatorState { name: "CategoryCompleted" }
    }
}
