import QtQuick
import Letterfield

// One of the two bars of the end-of-level menu, with the prize that it leads to as its child.
Item {
    id: row

    property alias key: caption.key
    property alias fillColor: bar.fillColor
    property alias tip: bar.tip
    property alias refill: refill
    default property alias prizeView: prizeSlot.data

    property bool completed: false
    property string completedText
    property int goal: 1
    property int from: 0
    property int to: 0
    // How much of the way from `from` to `to` the stars have come.
    property real poured: 0

    readonly property real stars: from + (to - from) * poured
    readonly property bool full: !completed && stars >= goal

    height: 96
    onFullChanged: if (full && visible) cheer.play()

    Label {
        id: caption

        y: 8
        width: bar.x + bar.width
        horizontalAlignment: Text.AlignLeft
    }
    ProgressBar {
        id: bar

        x: 18
        y: 46
        width: prizeSlot.x - x - 16
        height: 34
        value: row.completed ? 1 : row.stars / row.goal
        text: row.completed ? row.completedText : Math.floor(row.stars + 0.001) + " / " + row.goal
    }
    Icon { x: -4; anchors.verticalCenter: bar.verticalCenter; name: "star"; size: 46 }
    Item {
        id: prizeSlot

        x: parent.width - width
        anchors.verticalCenter: parent.verticalCenter
        width: 84
        height: 84
    }
    Burst { id: sparks; anchors.centerIn: prizeSlot; icon: "sparkle"; count: 10; radius: 110; fall: 0 }

    Timeline {
        id: refill

        Track { target: row; property: "poured"; keys: [[0, 0], [0.5, 1, "OutQuad"]] }
    }
    Timeline {
        id: cheer

        Cue { at: 0; sound: "gift" }
        Track { target: prizeSlot; property: "scale"; keys: [[0, 1], [0.15, 1.35, "OutQuad"], [0.6, 1, "OutBounce"]] }
        Track { target: sparks; property: "progress"; keys: [[0, 0], [0.8, 1, "Linear"]] }
    }
}
