import QtQuick
import Letterfield

// A theme's landscape, covering this item and cropped around its subject.
Item {
    id: landscape

    property alias key: picture.key
    readonly property alias pixelWidth: picture.pixelWidth
    readonly property alias pixelHeight: picture.pixelHeight
    // The theme's effect and its numbers. The software renderer draws no effects, so the picture shows as it is.
    property string effect
    property var effectParameters: ({})

    readonly property real aspect: 1140 / 540

    clip: picture.height > height || picture.width > width

    Picture {
        id: picture

        x: (landscape.width - width) / 2
        y: Math.max(landscape.height - height, Math.min(0, landscape.height / 2 - 0.6 * height))
        width: Math.max(landscape.width, landscape.height / landscape.aspect)
        height: width * landscape.aspect
        fillMode: Image.Stretch
    }
}
