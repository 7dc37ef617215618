import QtQuick
import Letterfield

// An on/off switch. A tap only reports the click; its owner answers with ToggleButtonScript::SetNewStatus.
//   Toggle { objectName: "Options/Music"; onKey: "Common_On"; offKey: "Common_Off" }
FeedbackButton {
    id: toggle

    // From 0 (off) to 1 (on).
    property real position: 0
    property real animationDuration: 0.5
    // The track, and the room that the knob takes in it with its margins; the knob's centre then stands
    // mainSize / 2 - buttonSize / 2 to either side of the track's.
    property real mainSize: width
    property real buttonSize: knob.width + 10
    property string onKey
    property string offKey
    readonly property bool showsOn: position >= 0.5

    script: "ToggleButtonScript"
    implicitWidth: onKey || offKey ? 112 : 88
    implicitHeight: 48

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.tint(Style.disabled, Style.fade(Style.go, toggle.position))
        border.color: Qt.darker(color, 1.12)
        border.width: 2
    }
    Label {
        x: toggle.showsOn ? 12 : knob.width + 8
        anchors.verticalCenter: parent.verticalCenter
        width: toggle.width - knob.width - 20
        key: toggle.showsOn ? toggle.onKey : toggle.offKey
        size: Style.textSmall
        color: toggle.showsOn ? Style.white : Style.ink
        opacity: Math.abs(2 * toggle.position - 1)
    }
    Slab {
        id: knob

        objectName: toggle.objectName + "/Knob"
        x: (toggle.width - width) / 2 + (2 * toggle.position - 1) * (toggle.mainSize - toggle.buttonSize) / 2
        y: 4
        width: toggle.height - 11
        height: width + lip
        lip: 3
        shadow: false
    }
}
