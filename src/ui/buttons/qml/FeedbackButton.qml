import QtQuick
import Letterfield

// The base of all buttons, with no look of its own: its children bounce on a tap, and may bind to `sink`.
//   FeedbackButton { objectName: "Home/Gift"; width: 96; height: 96; Icon { name: "gift"; size: 96 } }
Item {
    id: button

    // FeedbackButtonScript or a class derived from it. `Scene.script` would add a second one instead of replacing it.
    property string script: "FeedbackButtonScript"
    property bool interactable: true
    // "" for a silent button.
    property string sound: "button-click"
    // A VibrationType.
    property int vibration: 2
    // For the one button that a screen wants pressed.
    property bool breathing: false
    readonly property alias tapArea: tapArea
    readonly property alias animator: animator
    default property alias content: body.data

    // From 0 at rest to 1 under the finger.
    property real sink: tapArea.pressed && tapArea.interactable ? 1 : 0
    property real bounce: 1
    property real breath: 1

    implicitWidth: Style.target
    implicitHeight: Style.target
    Component.onCompleted: Scene.script = script

    Behavior on sink { NumberAnimation { duration: 60 } }

    SequentialAnimation on breath {
        running: button.breathing && button.visible
        loops: Animation.Infinite
        onStopped: button.breath = 1

        NumberAnimation { to: 1.04; duration: 750; easing.type: Easing.InOutSine }
        NumberAnimation { to: 1; duration: 750; easing.type: Easing.InOutSine }
    }

    TapArea {
        id: tapArea

        anchors.centerIn: parent
        width: Math.max(button.width, Style.target)
        height: Math.max(button.height, Style.target)
        interactable: button.interactable
    }
    Item {
        id: body

        anchors.fill: parent
        scale: button.bounce * button.breath * (1 - 0.03 * button.sink)
    }

    Animator {
        id: animator

        initial: ["DummyFeedbackNormal"]

        AnimatorState { name: "DummyFeedbackNormal"; triggers: ["normal"] }
        AnimatorState {
            name: "DummyFeedbackPressed"; triggers: ["pressed"]; next: "DummyFeedbackPressedOver"

            Track { target: button; property: "bounce"; keys: [[0, 0.95], [0.06, 1.04, "OutQuad"], [0.12, 1]] }
        }
        AnimatorState { name: "DummyFeedbackPressedOver"; next: "DummyFeedbackNormal" }
    }
}
