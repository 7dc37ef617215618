import QtQuick
import Letterfield

// Little stars that twinkle over this item's area.
//   Sparkles { anchors.fill: chest; count: 5 }
Item {
    id: sparkles

    property int count: 6
    property real size: 30
    property real time: 0

    NumberAnimation on time {
        running: sparkles.visible
        from: 0
        to: 1
        duration: 1800
        loops: Animation.Infinite
    }

    Repeater {
        model: sparkles.count

        Icon {
            required property int index
            // The golden angle spreads any number of them evenly.
            readonly property real angle: index * 2.4 + 0.7
            readonly property real reach: 0.32 + 0.18 * (index * 0.618 % 1)

            x: sparkles.width * (0.5 + reach * Math.cos(angle)) - size / 2
            y: sparkles.height * (0.5 + reach * Math.sin(angle)) - size / 2
            name: "sparkle"
            size: sparkles.size
            scale: Math.max(0, Math.sin(2 * Math.PI * (sparkles.time + index * 0.382)))
        }
    }
}
