import QtQuick
import Letterfield

// An endless list of pooled rows, run by InfiniteListV3Installer. A row sets its own width and height.
//   InfiniteList { objectName: "Themes/List"; anchors.fill: parent; row: ThemeRow {} }
Item {
    id: list

    property Component row
    readonly property alias container: container

    signal wheeled(real distance)

    clip: true

    // The whole window takes the finger, so that a drag may start between rows and not only on their buttons.
    MouseArea { anchors.fill: parent }
    WheelHandler {
        onWheel: event => list.wheeled(-event.angleDelta.y * 0.75)
    }
    Item {
        id: container

        width: parent.width
        height: parent.height
    }
}
