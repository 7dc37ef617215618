import QtQuick
import Letterfield

// A star that springs from an item and flies into the star counter.
Item {
    id: flight

    required property Item from
    required property StarCounter counter
    property alias timelineId: timeline.objectName
    // The cue on which the counter shows its new number.
    property string arrivalCue
    property real duration: 0.7
    property real progress: 0

    function centerOf(item: Item): point {
        return mapFromItem(item, item.width / 2, item.height / 2)
    }

    function placeAt(progress: real): point {
        const start = centerOf(from)
        const end = centerOf(counter.iconItem)
        const arc = 70 * Math.sin(Math.PI * progress)
        return Qt.point(start.x + (end.x - start.x) * progress + arc, start.y + (end.y - start.y) * progress)
    }

    Icon {
        id: star

        readonly property point place: visible ? flight.placeAt(flight.progress) : Qt.point(0, 0)

        x: place.x - size / 2
        y: place.y - size / 2
        name: "star"
        size: 52
        rotation: 360 * flight.progress
        visible: false
    }

    Timeline {
        id: timeline

        onCue: name => { if (name === flight.arrivalCue) flight.counter.bump() }

        Track { target: star; property: "visible"; keys: [[0, true], [flight.duration, false]] }
        Track { target: star; property: "scale"; keys: [[0, 0], [0.2, 1.5, "OutBack"], [flight.duration, 1]] }
        Track { target: flight; property: "progress"; keys: [[0.15, 0], [flight.duration, 1, "InOutQuad"]] }
        Cue { at: flight.duration; name: flight.arrivalCue }
        Cue { at: flight.duration; name: "AddStarSignal" }
    }
}
