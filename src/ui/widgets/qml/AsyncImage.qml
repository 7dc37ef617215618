import QtQuick
import Letterfield

// Shows a spinner until `loaded`, then its picture (`key`) and its children.
//   AsyncImage { id: avatar; width: 64; height: 64 }
Item {
    id: image

    property bool loaded: false
    property alias key: picture.key
    default property alias content: picture.data

    Picture {
        id: picture

        anchors.fill: parent
        visible: image.loaded
    }
    Spinner {
        anchors.centerIn: parent
        visible: !image.loaded
        size: Math.min(image.width, image.height) * 0.6
        color: Style.inkFaint
    }
}
