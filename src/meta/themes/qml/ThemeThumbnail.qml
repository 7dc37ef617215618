import QtQuick
import Letterfield

// A landscape in a rounded frame, which also hides the picture's corners.
Item {
    id: thumbnail

    property alias key: landscape.key
    readonly property alias pixelWidth: landscape.pixelWidth
    readonly property alias pixelHeight: landscape.pixelHeight
    property color frameColor: Style.white
    default property alias overlay: landscape.data

    Landscape { id: landscape; anchors.fill: parent; anchors.margins: 5 }
    Rectangle {
        anchors.fill: parent
        radius: 16
        color: "transparent"
        border.width: 6
        border.color: thumbnail.frameColor
    }
}
