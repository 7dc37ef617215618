import QtQuick
import Letterfield

// A white card with a soft shadow. Children fill it edge to edge.
//   Card { width: Style.contentWidth; height: 200; Label { anchors.centerIn: parent; key: "Help_Title" } }
Item {
    id: card

    property color color: Style.white
    property real radius: Style.cardRadius

    function isOpaque(): bool {
        for (let item = card; item; item = item.parent) {
            if (item.opacity < 1) return false
        }
        return color.a === 1
    }

    implicitWidth: Style.contentWidth

    Repeater {
        model: 3

        Rectangle {
            required property int index

            x: -2 * index
            y: 8 - index
            width: card.width + 4 * index
            height: card.height + 4 * index
            radius: card.radius + 2 * index
            color: Style.fade(Style.shadow, 0.06)
        }
    }
    Rectangle {
        y: 5
        width: card.width
        height: card.height
        radius: card.radius
        color: Style.lipOf(card.color)
    }
    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: card.color
    }
    // The software renderer skips what lies behind a square, opaque rectangle. In a fade, it would show as a patch.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 0.3 * card.radius + 1
        visible: card.visible && card.isOpaque()
        color: card.color
    }
}
