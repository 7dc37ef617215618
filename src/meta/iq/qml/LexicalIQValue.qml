import QtQuick
import Letterfield

// A sub-score on one row, for showing it grow.
Item {
    id: row

    property alias icon: picture.name
    property alias key: caption.key
    property color defaultColor: Style.blue
    property color updateColor: Style.go

    property alias cursor: cursor
    property alias gain: gain

    property int increase
    property int fromScore
    property real fromProgress
    property real toProgress

    function prepareGain(amount, progress) {
        increase = amount
        fromScore = cursor.score
        fromProgress = cursor.value
        toProgress = progress
        sparks.play()
    }

    implicitWidth: 440
    implicitHeight: 80

    Icon { id: picture; anchors.verticalCenter: parent.verticalCenter; size: 56 }
    Label { id: caption; x: cursor.x; width: cursor.width; horizontalAlignment: Text.AlignLeft }
    LexicalIQCursor { id: cursor; x: 90; y: 46; width: row.width - x - 30; fillColor: row.defaultColor }
    Label {
        id: increaseText

        x: cursor.x + cursor.tip.x - width / 2
        color: row.updateColor
        text: "+" + row.increase
        opacity: 0
        visible: opacity > 0
    }
    Burst { id: sparks; anchors.centerIn: increaseText; icon: "sparkle"; count: 8; radius: 70; fall: 0 }

    Timeline {
        id: gain

        Track { target: cursor; property: "score"; keys: [[0.099, row.fromScore], [0.1, row.fromScore + row.increase]] }
        Track { target: cursor; property: "value"; keys: [[0, row.fromProgress], [0.5, row.toProgress, "OutQuad"]] }
        Track { target: cursor; property: "fillColor"; keys: [[0, row.defaultColor], [0.25, row.updateColor], [0.5, row.defaultColor]] }
        Track { target: increaseText; property: "opacity"; keys: [[0, 0], [0.25, 1], [0.55, 1], [0.8, 0]] }
        Track { target: increaseText; property: "scale"; keys: [[0, 3], [0.25, 2], [0.55, 2], [0.8, 1]] }
    }
}
