import QtQuick
import QtQuick.Shapes
import Letterfield

// Opens the rewards popup. Its ring is the progress of the mission's current step.
Item {
    id: rewards

    // "DailyReward" (the gift), "Mission" or "Achievement".
    property string look: "Achievement"
    property string missionIcon: "mission"
    property real missionProgress: 0

    objectName: "InGameMenu/RewardsIcon"
    width: button.width
    height: button.height
    onLookChanged: pop.restart()

    Behavior on missionProgress { NumberAnimation { duration: Style.smooth } }

    component Ring: ShapePath {
        id: ring

        property real fill: 1

        fillColor: "transparent"
        strokeWidth: 4.5
        capStyle: ShapePath.RoundCap

        PathAngleArc { centerX: 28; centerY: 28; radiusX: 23.5; radiusY: 23.5; startAngle: -90; sweepAngle: 360 * ring.fill }
    }

    RoundButton {
        id: button

        objectName: "InGameMenu/RewardsButton"

        Shape {
            anchors.fill: parent
            antialiasing: true

            Ring { strokeColor: rewards.look === "DailyReward" ? Style.coin : Style.track }
            Ring { strokeColor: rewards.look === "Mission" && fill > 0 ? Style.go : "transparent"; fill: rewards.missionProgress }
        }
        Icon {
            id: picture

            anchors.centerIn: parent
            name: rewards.look === "DailyReward" ? "gift" : rewards.look === "Mission" ? rewards.missionIcon : "medal-gold"
            size: 33
            opacity: rewards.look === "Achievement" ? 0.5 : 1

            SequentialAnimation on rotation {
                running: rewards.look === "DailyReward" && rewards.visible
                loops: Animation.Infinite
                onStopped: picture.rotation = 0

                NumberAnimation { to: -16; duration: 90 }
                NumberAnimation { to: 0; duration: 700; easing.type: Easing.OutElastic }
                PauseAnimation { duration: 1800 }
            }
        }
    }
    NumberAnimation { id: pop; target: picture; property: "scale"; from: 0.3; to: 1; duration: 360; easing.type: Easing.OutBack }

    Badge {
        id: gain

        objectName: "InGameMenu/IncrementMissionText"
        anchors.horizontalCenter: parent.horizontalCenter
        color: Style.go
        opacity: 0
        visible: opacity > 0
    }
    Timeline {
        objectName: "InGameMenu/IncrementMissionTimeline"

        Track { target: gain; property: "opacity"; keys: [[0, 0], [0.15, 1], [1.2, 1], [1.5, 0]] }
        Track { target: gain; property: "y"; keys: [[0, 30], [0.3, 58, "OutBack"], [1.2, 58], [1.5, 40]] }
        Track { target: button; property: "scale"; keys: [[0, 1], [0.12, 1.18, "OutQuad"], [0.4, 1]] }
    }
}
