import QtQuick
import Letterfield

// Slides or fades a page in and out on the triggers of ShowHideLeftRightACReceiver. It moves `item` by its x.
//   ShowHideLeftRightAnimator { id: animator; item: page }
Animator {
    id: animator

    required property Item item
    property real distance: 120
    property real presence: 0
    property real shift: 0

    initial: ["HiddenStart"]
    onPresenceChanged: apply()
    onShiftChanged: apply()
    Component.onCompleted: apply()

    function apply() {
        item.visible = presence > 0
        item.opacity = presence
        item.x = shift * distance
    }

    AnimatorState { name: "HiddenStart" }
    AnimatorState {
        name: "ShowLeftToRight"; triggers: ["ShowLeftToRight"]; next: "Shown"

        Track { target: animator; property: "presence"; keys: [[0, 0], [0.3, 1]] }
        Track { target: animator; property: "shift"; keys: [[0, -1], [0.3, 0, "OutCubic"]] }
    }
    AnimatorState {
        name: "ShowRightToLeft"; triggers: ["ShowRightToLeft"]; next: "Shown"

        Track { target: animator; property: "presence"; keys: [[0, 0], [0.3, 1]] }
        Track { target: animator; property: "shift"; keys: [[0, 1], [0.3, 0, "OutCubic"]] }
    }
    AnimatorState {
        name: "DummyShowFadeIn"; triggers: ["ShowFadeIn"]; next: "Shown"

        Track { target: animator; property: "presence"; keys: [[0, 0], [0.3, 1]] }
        Track { target: animator; property: "shift"; keys: [[0, 0]] }
    }
    AnimatorState {
        name: "Shown"; triggers: ["ShowInstant"]

        Track { target: animator; property: "presence"; keys: [[0, 1]] }
        Track { target: animator; property: "shift"; keys: [[0, 0]] }
    }
    AnimatorState {
        name: "HideLeftToRight"; triggers: ["HideLeftToRight"]; next: "Hidden"

        Track { target: animator; property: "presence"; keys: [[0, 1], [0.2, 0]] }
        Track { target: animator; property: "shift"; keys: [[0, 0], [0.2, 1, "InQuad"]] }
    }
    AnimatorState {
        name: "HideRightToLeft"; triggers: ["HideRightToLeft"]; next: "Hidden"

        Track { target: animator; property: "presence"; keys: [[0, 1], [0.2, 0]] }
        Track { target: animator; property: "shift"; keys: [[0, 0], [0.2, -1, "InQuad"]] }
    }
    AnimatorState {
        name: "DummyHideFadeOut"; triggers: ["HideFadeOut"]; next: "Hidden"

        Track { target: animator; property: "presence"; keys: [[0, 1], [0.2, 0]] }
        Track { target: animator; property: "shift"; keys: [[0, 0]] }
    }
    AnimatorState {
        name: "Hidden"; triggers: ["HideInstant"]

        Track { target: animator; property: "presence"; keys: [[0, 0]] }
        Track { target: animator; property: "shift"; keys: [[0, 0]] }
    }
}
