import QtQuick
import Letterfield

// Dims its whole parent and swallows the taps on it, and the mouse wheel too.
//   Scrim { visible: false; Spinner { anchors.centerIn: parent } }
Rectangle {
    anchors.fill: parent
    color: Style.scrim

    TapArea { anchors.fill: parent; interactable: false }
    WheelHandler {}
}
