import QtQuick
import Letterfield

// One letter of the grid. A grid holds up to 90, so each is as few items as its look allows: the glow lies under
// the letter as its child, and the exposer's tweens pop and wobble it.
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
    // What a pop or a wobble moves.
    property real swell: 1
    property real tilt: 0
    property alias glow: glow.opacity
    readonly property real letterSize: Math.round(cell * 0.54)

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
    Text {
        id: letter

        anchors.centerIn: parent
        scale: (0.4 + 0.6 * tile.presence) * tile.swell
        rotation: tile.tilt
        color: tile.highlighted ? tile.highlightTextColor : tile.textColor
        font { family: Style.font; bold: true; pixelSize: Math.max(1, tile.letterSize) }

        Rectangle {
            id: glow

            anchors.centerIn: parent
            z: -1
            width: tile.cell * 0.62
            height: width
            radius: width / 2
            color: Style.fade(Style.white, 0.3)
            opacity: 0
            visible: opacity > 0
        }
    }
}
