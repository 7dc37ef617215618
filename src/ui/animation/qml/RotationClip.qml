import QtQuick
import Letterfield

// Turns `item` on from wherever it stands, counter-clockwise.
//   RotationClip { duration: 2; item: wheel; anglePerSec: -90 }
Clip {
    property Item item
    property real anglePerSec: 90
    // The share of that speed: a track on it eases the turn in or out.
    property real weight: 1

    Scene.script: "RotationBehaviour"
}
