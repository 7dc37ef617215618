import QtQuick
import Letterfield

// At the end of a level: a video button that turns into the count of the extra stars, or that count at once, with
// the time left, while a booster makes them `free`.
Item {
    id: multiplier

    property bool free: false
    property string factor
    property string extraStars
    // The triple-stars tokens held, if one would be spent.
    property string tokens
    // From 0 for the button to 1 for the count.
    property real turned: 0
    readonly property real counted: free ? 1 : turned

    property alias button: button
    property alias timer: timer.label
    property alias videoToStars: videoToStars
    property alias bump: bump

    objectName: "EndGameMenu/StarMultiplier"
    width: 300
    height: 80
    visible: false

    AdButton {
        id: button

        objectName: "EndGameMenu/StarMultiplierButton"
        anchors.centerIn: parent
        width: 260
        height: 76
        text: multiplier.extraStars
        outlined: true
        scale: Math.max(0, 1 - 2 * multiplier.counted)
        visible: scale > 0
        trailWidth: star.size + 4

        Icon {
            id: star

            x: button.trailX + 4
            anchors.verticalCenter: parent.verticalCenter
            name: multiplier.tokens ? "triple-star" : "star"
            size: 48
        }
        // On the top edge, past the round end: the tutorial's frame, a rounded rectangle a little larger than the
        // button, then keeps it whole.
        Badge { objectName: "EndGameMenu/StarMultiplier/Factor"; x: 24; y: -5; text: multiplier.factor; color: Style.orange; scale: 1.15 }
        Badge { x: parent.width - width + 6; y: -12; text: multiplier.tokens; visible: text !== "" }
    }

    CoinPill {
        id: count

        property real swell: 1

        anchors.centerIn: parent
        icon: "star"
        text: multiplier.extraStars
        scale: 1.3 * swell * Math.max(0, 2 * multiplier.counted - 1)
        visible: scale > 0
    }
    Badge {
        id: timer

        x: count.x + count.width + 28
        anchors.verticalCenter: parent.verticalCenter
        visible: multiplier.free
        color: Style.ink
    }
    Badge {
        x: count.x - width - 32
        anchors.verticalCenter: parent.verticalCenter
        visible: multiplier.free
        text: multiplier.factor
        color: Style.orange
    }

    Timeline {
        id: videoToStars

        Track { target: multiplier; property: "turned"; keys: [[0, 0], [0.2, 0.5, "InQuad"], [0.55, 1, "OutBack"]] }
        Cue { at: 0.2; sound: "star" }
    }
    Timeline {
        id: bump

        Track { target: count; property: "swell"; keys: [[0, 1], [0.15, 1.3, "OutQuad"], [0.55, 1, "OutBounce"]] }
        Cue { at: 0.1; sound: "star" }
    }
}
