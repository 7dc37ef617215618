import QtQuick
import Letterfield

// A feature's button in the bottom row of the home menu.
ThickButton {
    id: tile

    property alias icon: picture.name
    property alias iconItem: picture
    property alias key: caption.key
    property alias label: caption
    property bool locked: false

    width: 112
    height: 124
    radius: 26

    Icon {
        id: picture

        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        size: 68
        opacity: tile.locked ? 0.45 : 1
    }
    Label {
        id: caption

        x: 6
        y: 82
        width: tile.width - 12
        height: 26
        size: 18
        color: tile.locked ? Style.inkSoft : Style.ink
    }
    HomeLock { visible: tile.locked }
}
