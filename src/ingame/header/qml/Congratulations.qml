import QtQuick
import Letterfield

// A word of praise that pops up with some confetti.
Item {
    Burst { id: confetti; count: 22; radius: 190 }
    Ribbon {
        id: title

        objectName: "InGame/UI/CongratulationsText"
        anchors.centerIn: parent
        maximumWidth: 290
        textSize: 27
        color: Style.orange
        visible: opacity > 0
        opacity: 0
    }

    Timeline {
        objectName: "InGame/Timelines/Congratulations"

        Track { target: title; property: "opacity"; keys: [[0, 0], [0.1, 1], [0.9, 1], [1.2, 0]] }
        Track { target: title; property: "scale"; keys: [[0, 0.3], [0.35, 1, "OutBack"], [0.9, 1], [1.2, 1.15]] }
        Track { target: title; property: "rotation"; keys: [[0, -12], [0.45, -2, "OutBack"]] }
        Track { target: confetti; property: "progress"; keys: [[0, 0], [1.2, 1, "Linear"]] }
    }
}
