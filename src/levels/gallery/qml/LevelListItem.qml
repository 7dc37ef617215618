import QtQuick
import Letterfield

// A level's tile: grey while it is locked, in its category's colours once open, and a landscape once completed.
Item {
    id: tile

    property color mainColor: Style.blue
    property color altColor: Style.white
    readonly property color levelNumberLockedColor: Style.inkSoft
    readonly property color backgroundLockedColor: Style.track
    property real greyScale: 0
    property real completion: 0
    property real bounce: 1
    property bool needsVideo: false

    property alias animator: animator
    property alias button: button
    property alias lockText: lockText
    property alias levelNumberText: number
    property alias image: landscape
    property alias uncompletedLevelCategoryImage: emblem

    objectName: "Gallery/Level"
    width: 242
    height: 166

    TapArea { id: button; anchors.fill: parent }
    Slab {
        anchors.fill: parent
        scale: tile.bounce
        radius: Style.panelRadius + 4
        sink: button.pressed ? 1 : 0
        color: Qt.tint(tile.altColor, Style.fade(tile.backgroundLockedColor, tile.greyScale))

        Picture { id: emblem; x: 16; y: 40 - 22 * tile.greyScale; width: 80; opacity: 1 - 0.55 * tile.greyScale }
        Label {
            id: number

            x: 104
            y: emblem.y
            width: parent.width - 118
            height: emblem.height
            size: Style.textHero
            color: Qt.tint(tile.mainColor, Style.fade(tile.levelNumberLockedColor, tile.greyScale))
        }
        Rectangle {
            x: 14
            y: 108
            width: parent.width - 28
            height: 40
            radius: height / 2
            color: tile.needsVideo ? Style.video : Style.inkSoft
            opacity: tile.greyScale
            visible: opacity > 0

            Glyph { x: 12; y: 8; size: 24; color: Style.white; name: tile.needsVideo ? "play_circle_filled" : "lock" }
            Label { id: lockText; x: 40; width: parent.width - 54; height: parent.height; size: Style.textSmall; color: Style.white }
        }
        Item {
            anchors.fill: parent
            opacity: tile.completion
            visible: opacity > 0

            // The thick border hides the square corners of the picture.
            Landscape { id: landscape; anchors.fill: parent; anchors.margins: 7.5 }
            Rectangle { anchors.fill: parent; radius: Style.panelRadius + 4; color: "transparent"; border.color: Style.white; border.width: 8 }
            Badge { x: 16; y: 14; width: Math.max(height, implicitWidth); height: 38; text: number.text; label.size: Style.textBody; label.echo: true; color: tile.mainColor }
            Badge {
                x: parent.width - 56
                y: parent.height - 56
                width: 42
                height: 42
                scale: tile.completion
                color: Style.go

                Glyph { anchors.centerIn: parent; name: "check"; size: 28; color: Style.white }
            }
        }
    }
    Burst { id: sparks; anchors.centerIn: parent; icon: "sparkle"; count: 12; radius: 130; fall: 0 }

    component Look: AnimatorState {
        id: look

        property real grey: 0
        property real done: 0
        property Item of

        Track { target: look.of; property: "greyScale"; keys: [[0, look.grey]] }
        Track { target: look.of; property: "completion"; keys: [[0, look.done]] }
    }

    Animator {
        id: animator

        initial: ["Unset", "Normal"]
        onEntered: state => {
            if (state.endsWith("Locked"))
                tile.needsVideo = state === "RewardedAdLocked"
            else if (state.endsWith("Unlock") || state === "Complete")
                sparks.play()
        }

        AnimatorState { name: "Unset" }
        Look { name: "Unlocked"; triggers: ["UnlockedInstant"]; of: tile }
        Look { name: "Completed"; triggers: ["CompletedInstant"]; of: tile; done: 1 }
        Look { name: "RewardedAdLocked"; triggers: ["RewardedAdLockedInstant"]; of: tile; grey: 1 }
        Look { name: "RequiredCompletedLevelLocked"; triggers: ["RequiredCompletedLevelLockedInstant"]; of: tile; grey: 1 }
        AnimatorState {
            name: "Complete"; triggers: ["Complete"]; next: "Completed"

            Track { target: tile; property: "completion"; keys: [[0, 0], [0.7, 1, "OutCubic"]] }
        }
        AnimatorState {
            name: "RewardedAdUnlock"; triggers: ["RewardedAdUnlock"]; next: "Unlocked"

            Track { target: tile; property: "greyScale"; keys: [[0, 1], [0.7, 0, "OutCubic"]] }
        }
        AnimatorState {
            name: "RequiredCompletedLevelUnlock"; triggers: ["RequiredCompletedLevelUnlock"]; next: "Unlocked"

            Track { target: tile; property: "greyScale"; keys: [[0, 1], [0.7, 0, "OutCubic"]] }
        }

        AnimatorState { name: "Normal"; layer: 1; triggers: ["FeedbackNormal"] }
        AnimatorState {
            name: "Pressed"; layer: 1; triggers: ["FeedbackPressed"]; next: "PressedOver"

            Track { target: tile; property: "bounce"; keys: [[0, 0.95], [0.06, 1.04, "OutQuad"], [0.12, 1]] }
        }
        AnimatorState { name: "PressedOver"; layer: 1; next: "Normal" }
    }
}
