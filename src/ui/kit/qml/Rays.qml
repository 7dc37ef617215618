import QtQuick
import Letterfield

// A glow with slowly turning rays, to put behind a reward on a dark or coloured ground.
//   Rays { anchors.centerIn: gift; size: 420 }
Item {
    id: rays

    property real size: 380

    implicitWidth: size
    implicitHeight: size

    Icon {
        anchors.centerIn: parent
        name: "rays"
        size: rays.size

        RotationAnimation on rotation {
            running: rays.visible
            from: 0
            to: 360
            duration: 18000
            loops: Animation.Infinite
        }
    }
    Icon {
        anchors.centerIn: parent
        name: "glow"
        size: rays.size * 0.75
    }
}
