import QtQuick
import Letterfield

// The current theme, behind every menu. The second landscape fades in over the first when the theme changes.
Item {
    anchors.fill: parent

    Landscape { objectName: "Background/BackgroundImage"; anchors.fill: parent }
    Landscape { objectName: "Background/NewBackgroundImage"; anchors.fill: parent; visible: false }
    Rectangle { objectName: "MenusGrayBackground/GreenBackground"; anchors.fill: parent; visible: false; color: "#00ff00" }
}
