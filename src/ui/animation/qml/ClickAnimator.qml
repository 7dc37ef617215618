import QtQuick
import Letterfield

// Squeezes `item` once on the trigger Click (CommonButtonACReceiver).
//   ClickAnimator { objectName: "Help/Mascot/Animator"; item: mascot }
Animator {
    id: animator

    required property Item item

    initial: ["Idle"]

    AnimatorState { name: "Idle" }
    AnimatorState {
        name: "Clicked"; triggers: ["Click"]; next: "Idle"
        Track { target: animator.item; property: "scale"; keys: [[0, 1], [0.06, 0.9], [0.2, 1, "OutBack"]] }
    }
}
