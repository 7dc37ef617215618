import QtQuick
import Letterfield

// An `IButton` without animation or sound, such as "tap anywhere to go on".
//   PlainButton { objectName: "Reward/Continue"; anchors.fill: parent }
TapArea {
    Scene.script: "ButtonWrapper"
}
