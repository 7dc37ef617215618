import QtQuick
import Letterfield

// Counts a number in anything with a `text`, between the values given to ElementLerpingConfig::SetConfig.
//   CounterClip { objectName: "EndGame/GiftCounter"; start: 0.5; duration: 1; label: giftBar }
Clip {
    property Item label
    property var curve: "Linear"

    Scene.script: "ElementLerpingConfig"
}
