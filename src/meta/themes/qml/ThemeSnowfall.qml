import QtQuick
import Letterfield

// Snow that drifts down over a winter landscape when it appears, then settles, so a still screen stays still.
Item {
    id: snowfall

    property real time: 0

    objectName: "ThemeSnowfall"

    NumberAnimation on time {
        running: snowfall.visible
        from: 0
        to: 1
        duration: 9000
    }

    Repeater {
        model: 28

        Rectangle {
            required property int index
            // The golden ratio spreads them evenly across, and their starts over the fall.
            readonly property real across: index * 0.618 % 1
            readonly property real start: index * 0.382 % 1 * 0.5
            readonly property real fall: Math.max(0, Math.min(1, (snowfall.time - start) / 0.5))

            x: snowfall.width * across + 24 * Math.sin(6 * fall + index)
            y: -20 + (snowfall.height + 40) * fall
            width: 6 + index % 4 * 3
            height: width
            radius: width / 2
            color: Style.white
            opacity: fall > 0 && fall < 1 ? 0.8 : 0
        }
    }
}
