import QtQuick

// A round-ended band through a word. Its ends are in cells from the grid's centre, upward.
Item {
    id: line

    property real cell
    property real startX
    property real startY
    property real endX
    property real endY
    property real widthMultiplier: 1
    property alias color: band.color

    x: parent ? parent.width / 2 + startX * cell : 0
    y: parent ? parent.height / 2 - startY * cell : 0
    rotation: Math.atan2(startY - endY, endX - startX) * 180 / Math.PI

    Rectangle {
        id: band

        x: -height / 2
        y: -height / 2
        width: Math.hypot(line.endX - line.startX, line.endY - line.startY) * line.cell + height
        height: line.cell * 0.76 * line.widthMultiplier
        radius: height / 2
        antialiasing: true
    }
}
