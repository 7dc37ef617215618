import QtQuick
import Letterfield

// The stars won in this level. It comes in with the first.
CoinPill {
    id: counter

    function bump() {
        sparks.play()
        landing.restart()
    }

    objectName: "InGame/Header/StarCounter"
    icon: "star"
    iconItem.objectName: "InGame/Header/StarIcon"
    visible: opacity > 0
    opacity: 0

    Burst { id: sparks; anchors.centerIn: counter.iconItem; icon: "sparkle"; count: 7; radius: 60; fall: 0; duration: 600 }
    NumberAnimation {
        id: landing

        target: counter.iconItem
        property: "scale"
        from: 1.45
        to: 1
        duration: 380
        easing.type: Easing.OutBack
    }

    Timeline {
        objectName: "InGame/Timelines/FirstStarWon"

        Track { target: counter; property: "opacity"; keys: [[0, 0], [0.2, 1]] }
        Track { target: counter; property: "scale"; keys: [[0, 0.5], [0.35, 1, "OutBack"]] }
    }
}
