import QtQuick
import Letterfield

// The footer's button that trades a video for coins. It wiggles now and then while it can be tapped.
Item {
    objectName: "InGame/Bonus/Ads/TransformAndContext"
    width: button.width
    height: button.height + 12

    BonusButton {
        id: button

        property bool inviting: false

        objectName: "InGame/Bonus/Ads"
        glyph: "play_arrow"
        color: Style.video
        outlined: true
        scale: 0
        visible: scale > 0

        SequentialAnimation on rotation {
            running: button.inviting && button.visible
            loops: Animation.Infinite
            onStopped: button.rotation = 0

            PauseAnimation { duration: 4000 }
            NumberAnimation { to: -9; duration: 90 }
            NumberAnimation { to: 8; duration: 130 }
            NumberAnimation { to: 0; duration: 320; easing.type: Easing.OutBack }
        }
    }

    Timeline {
        objectName: "InGame/AdButtonAppearTimeline"

        Cue { at: 0; sound: "popup-open" }
        Track { target: button; property: "scale"; keys: [[0, 0], [0.4, 1, "OutBack"]] }
    }
    Timeline {
        objectName: "InGame/AdButtonDisappearTimeline"

        Track { target: button; property: "scale"; keys: [[0, 1], [0.25, 0, "InQuad"]] }
    }
}
