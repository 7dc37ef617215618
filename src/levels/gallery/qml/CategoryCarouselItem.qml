import QtQuick
import Letterfield

// A name of the carousel. It fades out before it reaches an edge.
MeasuredLabel {
    property real offset: 0
    property bool selected: false
    readonly property real room: parent ? parent.width / 2 - Math.abs(offset) - width / 2 : 0

    x: parent ? (parent.width - width) / 2 + offset : 0
    width: naturalWidth
    height: parent ? parent.height : 0
    color: Style.white
    raised: selected
    opacity: Math.max(0, Math.min(1, room / 24)) * Math.max(0.75, 1 - Math.abs(offset) / 300)
}
