import QtQuick
import Letterfield

// Shades the strips under a notch or a system bar, so that the phone's own signs stay readable on any landscape.
//   SafeZoneMargins {}
Item {
    Scene.script: "SafeZoneMarginsScript"
    anchors.fill: parent

    Rectangle { objectName: "topMargin"; color: Style.shadow }
    Rectangle { objectName: "bottomMargin"; color: Style.shadow }
    Rectangle { objectName: "leftMargin"; color: Style.shadow }
    Rectangle { objectName: "rightMargin"; color: Style.shadow }
}
