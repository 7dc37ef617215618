import QtQuick
import Letterfield

// A picture of the catalogue, drawn sharp at the size it is given: Picture { key: "icons/coin"; width: 40; height: 40 }
Image {
    property string key
    // Shown for a key that the catalogue lacks.
    property string fallback
    // Raise it for a picture that is scaled up.
    property real sharpness: 1
    // Nothing is rasterised before it is first shown.
    property bool wanted: false

    // In steps, so that similar sizes share one texture and a growing picture is not redrawn at every frame.
    function pixels(units: real): int {
        return Math.max(1, Math.ceil(units * sharpness * Stage.pixelRatio / 16)) * 16;
    }

    // What it is drawn at, for a picture prepared ahead of its view.
    readonly property int pixelWidth: pixels(width)
    readonly property int pixelHeight: pixels(height)

    width: 64
    height: width
    source: wanted ? Stage.pictureUrl(key) || Stage.pictureUrl(fallback) : ""
    sourceSize: Qt.size(pixelWidth, pixelHeight)
    fillMode: Image.PreserveAspectFit
    onVisibleChanged: if (visible) wanted = true
    Component.onCompleted: if (visible) Stage.want(this)
}
