import QtQuick
import Letterfield

// Fades and pops `item` on the triggers Show, Hide, ShowInstant and HideInstant (ShowHideACReceiver). It starts hidden.
//   ShowHideAnimator { objectName: "Tooltip/AnimationRoot"; item: tooltip }
Animator {
    id: animator

    required property Item item
    // 1 for a plain fade.
    property real hiddenScale: 0.85

    initial: ["HiddenStart"]

    AnimatorState {
        name: "HiddenStart"

        Track { target: animator.item; property: "visible"; keys: [[0, false]] }
    }
    AnimatorState {
        name: "Show"; triggers: ["Show"]; next: "Shown"

        Track { target: animator.item; property: "visible"; keys: [[0, true]] }
        Track { target: animator.item; property: "opacity"; keys: [[0, 0], [0.18, 1]] }
        Track { target: animator.item; property: "scale"; keys: [[0, animator.hiddenScale], [0.3, 1, "OutBack"]] }
    }
    AnimatorState {
        name: "Shown"; triggers: ["ShowInstant"]

        Track { target: animator.item; property: "visible"; keys: [[0, true]] }
        Track { target: animator.item; property: "opacity"; keys: [[0, 1]] }
        Track { target: animator.item; property: "scale"; keys: [[0, 1]] }
    }
    AnimatorState {
        name: "Hide"; triggers: ["Hide"]; next: "Hidden"

        Track { target: animator.item; property: "opacity"; keys: [[0, 1], [0.18, 0]] }
        Track { target: animator.item; property: "scale"; keys: [[0, 1], [0.18, animator.hiddenScale, "InQuad"]] }
    }
    AnimatorState {
        name: "Hidden"; triggers: ["HideInstant"]

        Track { target: animator.item; property: "visible"; keys: [[0, false]] }
    }
}
