import QtQuick
import Letterfield

// Dims the landscape behind the side menus.
Rectangle {
    objectName: "MenusGrayBackground/Canvas"
    anchors.fill: parent
    color: Style.fade(Style.scrim, 0.38)
    opacity: 0
    visible: opacity > 0
}
