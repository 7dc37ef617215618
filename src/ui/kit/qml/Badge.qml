import QtQuick
import Letterfield

// A small pill for a count or a word; with neither it is a dot. `label` is there for `Bind.id`s and exposers. Given a
// `maximumWidth`, its text shrinks rather than go past it.
//   Badge { x: parent.width - 22; y: -8; text: "3" }    Badge { key: "Common_New"; pulsing: true }
Rectangle {
    id: badge

    property alias key: caption.key
    property alias text: caption.text
    property alias label: caption
    property bool pulsing: false
    property real maximumWidth: Number.POSITIVE_INFINITY

    implicitWidth: Math.min(maximumWidth, Math.max(implicitHeight, caption.naturalWidth + 16))
    implicitHeight: caption.text ? 30 : 22
    radius: height / 2
    color: Style.alert
    border.color: Style.white
    border.width: 2.5

    MeasuredLabel {
        id: caption

        anchors.centerIn: parent
        width: Math.min(naturalWidth, badge.width - 14)
        size: Style.textSmall
        color: Style.textOn(badge.color)
    }

    SequentialAnimation on scale {
        running: badge.pulsing && badge.visible
        loops: Animation.Infinite

        NumberAnimation { to: 1.18; duration: 280; easing.type: Easing.OutQuad }
        NumberAnimation { to: 1; duration: 420; easing.type: Easing.OutBounce }
        PauseAnimation { duration: 1100 }
    }
}
