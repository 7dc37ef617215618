import QtQuick
import Letterfield

// One prize on the reward overlay, with its amount. An avatar comes on a medallion.
Item {
    id: root

    required property var prize
    property string prizeStyle
    property real size
    property real discountShown: 0

    readonly property bool framed: prizeStyle.endsWith("Avatar")

    width: size
    height: size

    Rectangle {
        anchors.fill: parent
        visible: root.framed
        radius: width / 2
        color: Style.white
        border.width: root.size * 0.06
        border.color: root.prizeStyle === "GoldAvatar" ? Style.coin : Style.disabled
    }
    Picture {
        anchors.fill: parent
        anchors.margins: root.framed ? root.size * 0.08 : 0
        key: root.prize.picture
    }
    Icon {
        x: root.size * 0.68
        y: -root.size * 0.08
        visible: scale > 0
        scale: root.discountShown
        name: "discount"
        size: root.size * 0.42
    }
    PriceTag {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.size - height * 0.55
        height: root.size * 0.29
        visible: text !== ""
        icon: ""
        color: Style.go
        text: root.prize.label
    }
    Sparkles { anchors.fill: parent; anchors.margins: -24; visible: root.scale > 0; count: 5 }
}
