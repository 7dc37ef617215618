import QtQuick
import Letterfield

// The part of its parent that no notch, system bar or banner covers, clipped to it. Where that leaves less than the
// reference canvas, it shrinks as a whole, so that layouts keep their proportions.
//   SafeZone { ScreenHeader { … } }
Item {
    // The unsafe strips, as fractions of the window.
    property real leftInset: 0
    property real rightInset: 0
    property real topInset: 0
    property real bottomInset: 0
    property bool aboveBanner: true
    // How the reference canvas fits the safe area, and whether some of the screen is unsafe.
    property real fit: 1
    property bool unsafe: false

    readonly property real safeWidth: parent.width * (1 - leftInset - rightInset)
    readonly property real safeHeight: parent.height * (1 - topInset - bottomInset)

    Scene.script: "SafeZoneScript"
    clip: unsafe
    x: parent.width * leftInset
    y: parent.height * topInset
    width: safeWidth / fit
    height: safeHeight / fit - (aboveBanner ? Style.bannerHeight : 0)
    scale: fit
    transformOrigin: Item.TopLeft
}
