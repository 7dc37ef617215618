import QtQuick
import Letterfield

// One theme of the themes menu (ThemeListItemExposer). While it is locked it shows its stars and its price.
Item {
    id: cell

    // The theme's icon, while the menu holds it.
    property string icon
    property color accent
    property bool selected: false
    property bool locked: false
    property string price

    property alias selectButton: selectButton
    property alias buyButton: buyButton
    property alias bar: bar
    property alias unlock: unlock
    // The size at which its icon is drawn.
    readonly property alias iconPixelWidth: thumbnail.pixelWidth
    readonly property alias iconPixelHeight: thumbnail.pixelHeight

    property real lockShown: locked ? 1 : 0

    width: 148
    height: 236

    Behavior on lockShown {
        enabled: cell.visible

        NumberAnimation { duration: 450; easing.type: Easing.InOutCubic }
    }

    FeedbackButton {
        id: selectButton

        width: parent.width
        height: parent.height - 96 * cell.lockShown
        interactable: !cell.locked

        ThemeThumbnail {
            id: thumbnail

            anchors.fill: parent
            key: cell.icon
            frameColor: cell.selected ? Style.go : cell.locked ? Style.track : cell.accent

            Rectangle { anchors.fill: parent; color: Style.ink; opacity: 0.2 * cell.lockShown }
        }
        Rectangle {
            x: parent.width - width + 6
            y: -8
            width: 44
            height: 44
            radius: width / 2
            color: Style.go
            border.color: Style.white
            border.width: 3
            scale: cell.selected ? 1 : 0

            Behavior on scale { NumberAnimation { duration: Style.smooth; easing.type: Easing.OutBack } }

            Glyph { anchors.centerIn: parent; name: "check"; color: Style.white }
        }
    }

    Item {
        anchors.fill: parent
        visible: cell.lockShown > 0
        enabled: cell.locked
        opacity: cell.lockShown

        Icon { x: parent.width - size + 6; y: -10; name: "lock"; size: 48 }
        ProgressBar {
            id: bar

            x: 26
            y: 146
            width: parent.width - x
            height: 28
            fillColor: Style.orange
        }
        Icon { x: -4; anchors.verticalCenter: bar.verticalCenter; name: "star"; size: 32 }
        TextButton {
            id: buyButton

            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height
            width: parent.width
            height: Style.target
            icon: "coin"
            text: cell.price
        }
    }
    Burst { id: confetti; anchors.centerIn: parent; count: 24; radius: 150 }

    Timeline {
        id: unlock

        Cue { at: 0; sound: "unlock" }
        Track { target: selectButton; property: "scale"; keys: [[0.3, 1], [0.45, 1.12, "OutQuad"], [0.85, 1, "OutBounce"]] }
        Track { target: confetti; property: "progress"; keys: [[0.35, 0], [1.5, 1, "Linear"]] }
    }
}
