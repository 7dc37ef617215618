import QtQuick
import Letterfield

// Says for a moment why a tap on a link has opened nothing. It takes no input.
SafeZone {
    Rectangle {
        id: notice

        property real shown: 0

        objectName: "LinkNotice"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 130 + 40 * shown }
        width: Style.contentWidth
        height: 96
        radius: Style.cardRadius
        color: Style.ink
        border { color: Style.white; width: 3 }
        opacity: shown
        visible: shown > 0

        Glyph {
            id: symbol

            x: Style.margin
            anchors.verticalCenter: parent.verticalCenter
            name: "link_off"
            size: 44
            color: Style.orange
        }
        Label {
            anchors { left: symbol.right; right: parent.right; margins: Style.margin; verticalCenter: symbol.verticalCenter }
            horizontalAlignment: Text.AlignLeft
            key: "Link_Unavailable"
            lines: 2
            color: Style.white
        }
    }

    Timeline {
        objectName: "LinkNotice/Showing"

        Cue { at: 0; sound: "popup-open" }
        Track { target: notice; property: "shown"; keys: [[0, 0], [0.25, 1, "OutCubic"], [3, 1], [3.25, 0]] }
    }
}
