import QtQuick
import Letterfield

// The folded corner of a non-production build. Three quick taps on it open the debug panel.
Item {
    id: corner

    property int taps: 0

    signal triggered

    objectName: "DebugCorner"
    width: 36
    height: 36

    Rectangle {
        x: -width / 2
        y: -height / 2
        width: 36
        height: 36
        rotation: 45
        antialiasing: true
        color: Style.alert
        opacity: 0.6 + 0.2 * corner.taps
    }
    TapArea {
        anchors.fill: parent
        onClicked: {
            corner.taps = (corner.taps + 1) % 3
            patience.restart()
            if (corner.taps === 0)
                corner.triggered()
        }
    }
    Timer { id: patience; interval: 600; onTriggered: corner.taps = 0 }
}
