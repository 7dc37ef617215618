import QtQuick
import Letterfield

// Reports swipes that begin on it (SwipeDetector), without taking taps from what lies there.
//   SwipeArea { objectName: "Calendar/Swipe"; anchors.fill: month }
Item {
    property real minDistance: 100
    // In seconds.
    property real maxTime: 0.7

    Scene.script: "SwipeDetector"
}
