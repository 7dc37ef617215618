import QtQuick
import Letterfield

// One step on a mission's bar: its gift above, its target below.
Item {
    id: step

    property bool last: false
    property bool collected: false
    property alias text: target.text
    property real opened: collected ? 1 : 0

    Behavior on opened {
        enabled: step.visible

        SequentialAnimation {
            ScriptAction { script: { confetti.play(); Audio.play("gift") } }
            NumberAnimation { duration: 300 }
        }
    }

    Rectangle { x: -1.5; width: 3; height: step.height; color: Style.white; visible: !step.last }
    Item {
        x: -width / 2
        y: step.last ? step.height - height + 4 : -height - 2
        width: step.last ? 72 : 46
        height: width
        scale: 1 + 0.45 * Math.sin(Math.PI * step.opened)

        Icon { name: step.last ? "gift-gold" : "gift"; size: parent.width; opacity: 1 - step.opened }
        Icon { anchors.centerIn: parent; name: "check"; size: parent.width * 0.8; opacity: step.opened }
        Burst { id: confetti; anchors.centerIn: parent; count: 24; radius: 130; duration: 950 }
    }
    Label { id: target; x: -width / 2; y: step.height + 4; width: 64; size: 19; color: Style.inkSoft }
}
