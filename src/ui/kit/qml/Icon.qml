import QtQuick
import Letterfield

// One of our own drawings, by its file name in content/art/icons.
//   Icon { name: "gift"; size: 96 }
Picture {
    property string name
    property real size: 48

    key: name ? "icons/" + name : ""
    width: size
    height: size
}
