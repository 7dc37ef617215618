import QtQuick

// The light on the upper half of a rounded Rectangle. An overlay, because the software renderer does not smooth the
// edge of a gradient.
//   Rectangle { radius: 16; color: Style.go; Gloss {} }
Rectangle {
    anchors.fill: parent
    anchors.margins: 1
    radius: parent.radius - 1
    gradient: Gradient {
        GradientStop { position: 0; color: "#40ffffff" }
        GradientStop { position: 0.6; color: "#00ffffff" }
    }
}
