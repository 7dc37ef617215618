import QtQuick
import Letterfield

// A button with a lip, for a face of your own: children lie on the face and sink with it.
//   ThickButton { objectName: "Home/Wheel"; width: 104; height: 116; radius: 24; Icon { name: "wheel"; … } }
FeedbackButton {
    id: button

    property color color: Style.white
    property alias radius: slab.radius
    property alias lip: slab.lip
    // Set it on a coloured button that stands on a landscape.
    property bool outlined: false
    // Grey, whether or not it can be tapped.
    property bool muted: false
    readonly property color faceColor: muted ? Style.disabled : color
    readonly property color textColor: Style.textOn(faceColor)
    default property alias face: slab.content

    content: Slab {
        id: slab

        anchors.fill: parent
        color: button.faceColor
        sink: button.sink
        rim: button.outlined ? 4 : 0
    }
}
