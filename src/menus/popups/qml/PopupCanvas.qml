import QtQuick
import Letterfield

// Where every popup lives. Each child is the layout of some kinds (see BindPopupLayout), and fills the safe zone.
Item {
    id: root

    default property alias layouts: stage.data

    anchors.fill: parent

    Rectangle {
        property bool light: false

        objectName: "Popup/Background"
        anchors.fill: parent
        color: Style.fade(Style.scrim, light ? 0.3 : 0.8)
        opacity: 0
        visible: opacity > 0
    }

    Item {
        id: canvas

        property bool interactive: false

        objectName: "Popup/Canvas"
        anchors.fill: parent
        visible: false

        // Keeps taps from the menu below.
        TapArea { anchors.fill: parent }

        SafeZone {
            Item {
                id: stage

                anchors.fill: parent
                opacity: 0

                ChoicePopup { objectName: "Popup/Choice"; dismissible: true }
                NoticePopup {}
                TripleStarsPopup { objectName: "Popup/TripleStars" }
                RatePopup {}
            }
        }

        TapArea { anchors.fill: parent; visible: !canvas.interactive }
    }

    Animator {
        objectName: "Popup/AnimationRoot"
        initial: ["HiddenStart"]

        AnimatorState { name: "HiddenStart" }
        AnimatorState { name: "Shown" }
        AnimatorState { name: "Hidden" }
        AnimatorState {
            name: "ShowBump"; triggers: ["ShowBump"]; next: "Shown"

            Cue { at: 0; sound: "popup-open" }
            Track { target: stage; property: "opacity"; keys: [[0, 0], [0.15, 1]] }
            Track { target: stage; property: "scale"; keys: [[0, 0.7], [0.32, 1, "OutBack"]] }
        }
        AnimatorState {
            name: "HideBump"; triggers: ["HideBump"]; next: "Hidden"

            Cue { at: 0; sound: "popup-close" }
            Track { target: stage; property: "opacity"; keys: [[0, 1], [0.2, 0, "InQuad"]] }
            Track { target: stage; property: "scale"; keys: [[0, 1], [0.2, 0.8, "InBack"]] }
        }
        AnimatorState {
            name: "ShowFade"; triggers: ["ShowFade"]; next: "Shown"

            Cue { at: 0; sound: "popup-open" }
            Track { target: stage; property: "opacity"; keys: [[0, 0], [0.25, 1]] }
            Track { target: stage; property: "scale"; keys: [[0, 0.97], [0.25, 1]] }
        }
        AnimatorState {
            name: "HideFade"; triggers: ["HideFade"]; next: "Hidden"

            Cue { at: 0; sound: "popup-close" }
            Track { target: stage; property: "opacity"; keys: [[0, 1], [0.2, 0]] }
        }
        AnimatorState {
            name: "ShowInstant"; triggers: ["ShowInstant"]; next: "Shown"

            Track { target: stage; property: "opacity"; keys: [[0, 1]] }
            Track { target: stage; property: "scale"; keys: [[0, 1]] }
        }
        AnimatorState {
            name: "HideInstant"; triggers: ["HideInstant"]; next: "Hidden"

            Track { target: stage; property: "opacity"; keys: [[0, 0]] }
        }
    }
}
