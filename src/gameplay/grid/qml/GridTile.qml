import QtQuick
import Letterfield

// One letter of the grid.
Item {
    id: tile

    property real cell
    // In cells from the grid's centre, upward.
    property real centerX
    property real centerY
    property alias text: letter.text
    // 0 while the letter is away, 1 once it has appeared.
    property real presence: 0
    // It has flown into the Riddle.
    property bool departed: false
    // White, for lying on a line or on a hint.
    property bool highlighted: false
    property bool hinted: false
    // The theme's, for a letter at rest and one on a line or a hint.
    property color textColor: Style.ink
    property color highlightTextColor: Style.white
    property alias hintColor: hint.color
    readonly property real letterSize: Math.round(cell * 0.54)

    function pop(peak: real) {
        swelling.to = peak
        popping.restart()
    }

    function wobble() {
        wobbling.restart()
    }

    function completeAnimation() {
        popping.complete()
        wobbling.complete()
    }

    x: parent ? parent.width / 2 + (centerX - 0.5) * cell : 0
    y: parent ? parent.height / 2 - (centerY + 0.5) * cell : 0
    width: cell
    height: cell
    visible: presence > 0 && !departed
    opacity: presence

    Rectangle {
        id: hint

        anchors.centerIn: parent
        width: tile.cell * 0.76
        height: width
        radius: width / 2
        opacity: tile.hinted ? 1 : 0
        // Each frame of a trace weighs every tile's nodes, seen or not.
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: 100 } }
    }
    Item {
        id: sprite

        anchors.fill: parent

        Rectangle {
            id: glow

            anchors.centerIn: parent
            width: tile.cell * 0.62
            height: width
            radius: width / 2
            color: Style.fade(Style.white, 0.3)
            opacity: 0
            visible: opacity > 0
        }
        Text {
            id: letter

            anchors.centerIn: parent
            scale: 0.4 + 0.6 * tile.presence
            color: tile.highlighted ? tile.highlightTextColor : tile.textColor
            font { family: Style.font; bold: true; pixelSize: Math.max(1, tile.letterSize) }
        }
    }

    SequentialAnimation {
        id: popping

        ParallelAnimation {
            NumberAnimation { id: swelling; target: sprite; property: "scale"; duration: 150; easing.type: Easing.OutQuad }
            NumberAnimation { target: glow; property: "opacity"; to: 1; duration: 150 }
        }
        ParallelAnimation {
            NumberAnimation { target: sprite; property: "scale"; to: 1; duration: 150; easing.type: Easing.InOutQuad }
            NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 150 }
        }
    }
    ParallelAnimation {
        id: wobbling

        NumberAnimation { target: sprite; property: "rotation"; from: 45; to: 0; duration: 500; easing.type: Easing.OutBack }
        NumberAnimation { target: sprite; property: "scale"; from: 1.5; to: 1; duration: 500; easing.type: Easing.OutBack }
    }
}
