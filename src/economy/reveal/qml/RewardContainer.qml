import QtQuick
import Letterfield

// The gift box or the chest that a reward comes out of.
Item {
    id: container

    // "gift", or the picture of a chest, which has an "-empty" one too.
    property string model
    // From 0, shut, to 1.
    property real opened: 0

    readonly property bool isGift: model === "gift"

    width: 220
    height: width
    visible: model !== ""

    Picture {
        anchors.fill: parent
        key: container.isGift ? "gift-box" : container.model && container.opened > 0 ? container.model + "-empty" : container.model
    }
    Icon {
        x: 150 * container.opened
        y: -230 * container.opened
        visible: container.isGift
        name: "gift-lid"
        size: container.width
        rotation: 50 * container.opened
        opacity: 1 - Math.pow(container.opened, 3)
    }
}
