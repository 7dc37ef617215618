import QtQuick
import Letterfield

// The part of its parent that no notch, system bar or banner covers. Where that leaves less than the reference canvas,
// it shrinks as a whole, so that layouts keep their proportions.
//   SafeZone { ScreenHeader { … } }
Item {
    // The unsafe strips, as fractions of the window.
    property real leftInset: 0
    property real rightInset: 0
    property real topInset: 0
    property real bottomInset: 0
    property bool aboveBanner: true

    readonly property real safeWidth: parent.width * (1 - leftInset - rightInset)
    readonly property real safeHeight: parent.height * (1 - topInset - bottomInset)
    readonly property real fit: Math.max(0.1, Math.min(1, safeWidth / 540, safeHeight / 1140))

    Scene.script: "SafeZoneScript"
    x: parent.width * leftInset
    y: parent.height * topInset
    width: safeWidth / fit
    height: safeHeight / fit - (aboveBanner ? Style.bannerHeight : 0)
    scale: fit
    transformOrigin: Item.TopLeft
}
