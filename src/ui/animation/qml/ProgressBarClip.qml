import QtQuick
import Letterfield

// Fills a ProgressBar between the values given to ProgressBarTimelineScript::SetStart and SetEnd.
//   ProgressBarClip { objectName: "EndGame/GiftFill"; start: 0.5; duration: 1; bar: giftBar }
Clip {
    property Item bar
    // This close to the end, the bar snaps to it.
    property real precision: 0.01

    Scene.script: "ProgressBarTimelineScript"
}
