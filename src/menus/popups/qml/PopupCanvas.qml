import QtQuick
import Letterfield

// Where every popup lives. Each child is the layout of some kinds (see BindPopupLayout), and fills the safe zone.
Item {
    default property alias layouts: stage.data

    anchors.fill: parent

    Item {
        property alias grey: grey

        objectName: "Popup/Background"
        anchors.fill: parent
        opacity: 0
        visible: opacity > 0

        Rectangle { id: grey; anchors.fill: parent; color: Style.fade(Style.scrim, 1) }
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
            name: "ShowPopupBump"; triggers: ["ShowPopupBump"]; next: "Shown"

            Cue { at: 0; sound: "popup-open" }
            Track { target: stage; property: "opacity"; keys: [[0, 0], [0.15, 1]] }
            Track { target: stage; property: "scale"; keys: [[0, 0.7], [0.32, 1, "OutBack"]] }
        }
        AnimatorState {
            name: "HidePopupBump"; triggers: ["HidePopupBump"]; next: "Hidden"

            Cue { at: 0; sound: "popup-close" }
            Track { target: stage; property: "opacity"; keys: [[0, 1], [0.2, 0, "InQuad"]] }
            Track { target: stage; property: "scale"; keys: [[0, 1], [0.2, 0.8, "InBack"]] }
        }
        AnimatorState {
            name: "ShowPopupFade"; triggers: ["ShowPopupFade"]; next: "Shown"

            Cue { at: 0; sound: "popup-open" }
            Track { target: stage; property: "opacity"; keys: [[0, 0], [0.25, 1]] }
            Track { target: stage; property: "scale"; keys: [[0, 0.97], [0.25, 1]] }
        }
        AnimatorState {
            name: "HidePopupFade"; triggers: ["HidePopupFade"]; next: "Hidden"

            Cue { at: 0; sound: "popup-close" }
            Track { target: stage; property: "opacity"; keys: [[0, 1], [0.2, 0]] }
        }
        AnimatorState {
            name: "ShowPopupInstant"; triggers: ["ShowPopupInstant"]; next: "Shown"

            Track { target: stage; property: "opacity"; keys: [[0, 1]] }
            Track { target: stage; property: "scale"; keys: [[0, 1]] }
        }
        AnimatorState {
            name: "HidePopupInstant"; triggers: ["HidePopupInstant"]; next: "Hidden"

            Track { target: stage; property: "opacity"; keys: [[0, 0]] }
        }
    }
}
