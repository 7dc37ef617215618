import QtQuick
import Letterfield

// The ring and sparks where a hint leaves and where it lands.
Item {
    id: burst

    property color color: Style.white
    property real progress: 0

    Rectangle {
        anchors.centerIn: parent
        width: 40 + 100 * sparks.spread
        height: width
        radius: width / 2
        color: "transparent"
        border { color: burst.color; width: 10 * (1 - burst.progress) }
        opacity: 1 - burst.progress
    }
    Burst {
        id: sparks

        icon: "sparkle"
        count: 8
        radius: 84
        pieceSize: 24
        fall: 0
        progress: burst.progress
    }
}
