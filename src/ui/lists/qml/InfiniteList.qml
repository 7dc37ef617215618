import QtQuick
import Letterfield

// An endless list of pooled rows, run by InfiniteListV3Installer. A row sets its own width and height.
//   InfiniteList { objectName: "Themes/List"; anchors.fill: parent; row: ThemeRow {} }
Item {
    property Component row
    readonly property alias container: container

    clip: true

    Item {
        id: container

        width: parent.width
        height: parent.height
    }
}
