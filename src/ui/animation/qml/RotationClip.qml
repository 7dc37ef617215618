import QtQuick
import Letterfield

// Turns `item` on from wherever it stands, counter-clockwise.
//   RotationClip { duration: 2; item: wheel; anglePerSec: -90 }
Clip {
    property Item item
    property real anglePerSec: 90

    Scene.script: "RotationBehaviour"
}
