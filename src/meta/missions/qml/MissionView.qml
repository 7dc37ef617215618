import QtQuick
import Letterfield

// The daily mission: what to do, the time left, and a bar with a gift at each step. It fills itself.
BicolorPanel {
    id: view

    property string description
    property string progressText
    // Each has a `label` and its `place` along the bar.
    property var steps: []
    property int lastCollected: -1
    property alias endMissionText: endMissionText
    property alias bar: bar

    Scene.script: "InGameRewardsMissionSectionExposer"
    width: parent.width
    height: 292
    topColor: Style.video

    Label { x: 16; y: 8; width: view.width - 32; height: 62; lines: 2; size: 23; text: view.description }

    ProgressBar {
        id: bar

        x: 20
        y: 124
        width: view.width - 70
        height: 30
        fillColor: bar.value < 1 ? Style.coin : Style.go
        text: view.steps.length === 1 ? view.progressText : ""

        Repeater {
            model: view.steps

            MissionStepReward {
                required property int index
                required property var modelData

                x: bar.width * modelData.place
                height: bar.height
                last: index === view.steps.length - 1
                collected: index <= view.lastCollected
                text: view.steps.length > 1 ? modelData.label : ""
            }
        }
    }

    Label {
        x: 20
        anchors.verticalCenter: clock.verticalCenter
        width: clock.x - x - Style.gap
        visible: view.steps.length > 1
        horizontalAlignment: Text.AlignLeft
        text: view.progressText
    }
    Row {
        id: clock

        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 20; bottomMargin: 14 }
        spacing: 6

        Glyph { name: "timer"; size: 26; color: Style.inkSoft }
        Label { id: endMissionText; height: 26; size: 19; color: Style.inkSoft }
    }
}
