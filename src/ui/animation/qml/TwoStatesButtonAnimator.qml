import QtQuick
import Letterfield

// Bounces `item` when it is pressed, and dims it while it is disabled (TwoStatesButtonFeedbackACReceiver).
//   TwoStatesButtonAnimator { objectName: "Shop/Buy/Animator"; item: face }
Animator {
    id: animator

    required property Item item
    property real dimmed: 0.45

    initial: ["DummyTwoStatesFeedbackEnabled"]

    AnimatorState {
        name: "Enable"; triggers: ["enable"]; next: "DummyTwoStatesFeedbackEnabled"
        Track { target: animator.item; property: "opacity"; keys: [[0, animator.dimmed], [0.2, 1]] }
    }
    AnimatorState {
        name: "DummyTwoStatesFeedbackEnabled"; triggers: ["instantEnable"]
        Track { target: animator.item; property: "opacity"; keys: [[0, 1]] }
    }
    AnimatorState {
        name: "DummyTwoStatesFeedbackPressed"; triggers: ["pressed"]; next: "DummyTwoStatesFeedbackPressedOver"
        from: ["DummyTwoStatesFeedbackEnabled"]
        Track { target: animator.item; property: "scale"; keys: [[0, 0.95], [0.06, 1.04, "OutQuad"], [0.12, 1]] }
    }
    AnimatorState { name: "DummyTwoStatesFeedbackPressedOver"; next: "DummyTwoStatesFeedbackEnabled" }
    AnimatorState {
        name: "Disable"; triggers: ["disable"]; next: "DummyTwoStatesFeedbackDisabled"
        Track { target: animator.item; property: "opacity"; keys: [[0, 1], [0.2, animator.dimmed]] }
    }
    AnimatorState {
        name: "DummyTwoStatesFeedbackDisabled"; triggers: ["instantDisable"]
        Track { target: animator.item; property: "opacity"; keys: [[0, animator.dimmed]] }
        Track { target: animator.item; property: "scale"; keys: [[0, 1]] }
    }
}
