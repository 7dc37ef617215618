import QtQuick
import Letterfield

// The thick plate under buttons, ribbons and tiles: a face on a darker lip. Children lie on the face.
//   Slab { width: 64; height: 70; radius: 16; color: Style.orange; Label { anchors.centerIn: parent; text: "A" } }
Item {
    id: slab

    property color color: Style.white
    property real radius: (height - lip) / 2
    property real lip: Style.lip
    // 0 at rest, 1 when the face has sunk onto the lip.
    property real sink: 0
    // A white rim, which sets a coloured plate off from a landscape of its own hue.
    property real rim: 0
    property bool shadow: true
    default property alias content: face.data
    // Opaque all the way up, so that the bands below cannot show through a fade.
    readonly property bool opaque: {
        for (let item = slab; item; item = item.parent) {
            if (item.opacity < 1) return false
        }
        return color.a === 1
    }

    // The software renderer draws a rounded rectangle as corners and strips, and under a scale their joins let the
    // landscape through as thin lines. Bands of the same colour close them: one down the middle, and on the face one
    // across, since the face covers the other joins of the rim and the lip.
    component Band: Rectangle {
        property bool across: false
        // The radius as drawn, which never exceeds half a side.
        readonly property real corner: Math.min(parent.radius, parent.width / 2, parent.height / 2)

        x: across ? 0 : Math.max(0, corner - 1)
        y: across ? Math.max(0, corner - 1) : 0
        width: parent.width - 2 * x
        height: parent.height - 2 * y
        color: parent.color
        // A circle is drawn whole, without joins.
        visible: slab.opaque && 2 * corner < Math.max(parent.width, parent.height)
    }

    Rectangle {
        visible: slab.shadow
        x: -slab.rim
        y: slab.lip
        width: slab.width + 2 * slab.rim
        height: slab.height - slab.lip + slab.rim + 4 - 2 * slab.sink
        radius: slab.radius + slab.rim
        color: Style.shadow
    }
    Rectangle {
        visible: slab.rim > 0
        x: -slab.rim
        y: face.y - slab.rim
        width: slab.width + 2 * slab.rim
        height: slab.height - face.y + 2 * slab.rim
        radius: slab.radius + slab.rim
        color: Style.white

        Band {}
    }
    Rectangle {
        y: face.y
        width: slab.width
        height: slab.height - face.y
        radius: slab.radius
        color: Style.lipOf(slab.color)

        Band {}
    }
    Rectangle {
        id: face

        y: slab.sink * (slab.lip - 1)
        width: slab.width
        height: slab.height - slab.lip
        radius: slab.radius
        color: slab.color

        Band {}
        Band { across: true }
        Gloss {}
    }
}
