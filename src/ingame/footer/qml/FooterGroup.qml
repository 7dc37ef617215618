import QtQuick
import Letterfield

// One side of the footer, which rises into view and sinks out of it.
Row {
    id: group

    property real shown: 0
    property alias show: show
    property alias hide: hide

    spacing: 10
    opacity: Math.min(1, shown)
    visible: shown > 0
    transform: Translate { y: 90 * (1 - group.shown) }

    Timeline { id: show; Track { target: group; property: "shown"; keys: [[0, 0], [0.35, 1, "OutBack"]] } }
    Timeline { id: hide; Track { target: group; property: "shown"; keys: [[0, 1], [0.2, 0, "InQuad"]] } }
}
