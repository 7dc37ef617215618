import QtQuick
import Letterfield

// On a desktop, the banner for what a phone would show outside the game: a notification, a shared text, a link.
Card {
    id: banner

    property string title
    property string message
    property real shown: 0

    objectName: "DeviceNotice"
    anchors.horizontalCenter: parent.horizontalCenter
    y: shown * (height + 2 * Style.margin) - height - Style.margin
    // Above the overlays too.
    z: 32768
    height: Math.max(96, texts.height + 2 * Style.margin)
    visible: shown > 0
    color: Style.ink

    Icon {
        x: Style.margin
        anchors.verticalCenter: parent.verticalCenter
        name: "app-icon"
        size: 60
    }
    Column {
        id: texts

        x: 96
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - x - Style.margin
        spacing: 2

        Label {
            width: parent.width
            visible: text !== ""
            text: banner.title
            color: Style.white
            horizontalAlignment: Text.AlignLeft
        }
        Label {
            width: parent.width
            text: banner.message
            lines: 5
            wrapMode: Text.Wrap
            size: Style.textSmall
            color: Style.track
            horizontalAlignment: Text.AlignLeft
        }
    }
    Timeline {
        objectName: "showing"
        unscaled: true

        Track { target: banner; property: "shown"; keys: [[0, 0], [0.35, 1, "OutBack"], [4.2, 1], [4.5, 0, "InQuad"]] }
        Cue { at: 0; sound: "popup-open" }
    }
}
