import QtQuick
import Letterfield

// Stamps the check mark `item` on a task that is done (MissionPopupItemControllerACReceiver).
//   CheckMarkAnimator { objectName: "Mission/Animator"; item: check }
Animator {
    id: animator

    required property Item item

    initial: ["InProgress"]

    AnimatorState {
        name: "InProgress"; triggers: ["InProgressInstant"]
        Track { target: animator.item; property: "scale"; keys: [[0, 0]] }
    }
    AnimatorState {
        name: "Complete"; triggers: ["Complete"]; next: "Completed"
        Track { target: animator.item; property: "scale"; keys: [[0, 0], [0.3, 1, "OutBack"]] }
    }
    AnimatorState {
        name: "Completed"; triggers: ["CompleteInstant"]
        Track { target: animator.item; property: "scale"; keys: [[0, 1]] }
    }
}
