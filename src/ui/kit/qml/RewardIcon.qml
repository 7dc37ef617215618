import QtQuick
import Letterfield

// A reward with its amount.
//   RewardIcon { icon: "hint"; text: "×3"; size: 96 }
Item {
    id: reward

    property alias icon: symbol.name
    property alias iconItem: symbol
    property alias text: amount.text
    property alias label: amount.label
    property real size: 88

    implicitWidth: size
    implicitHeight: size + amount.height / 2

    Icon {
        id: symbol

        anchors.horizontalCenter: parent.horizontalCenter
        name: "coin"
        size: reward.size
    }
    PriceTag {
        id: amount

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        height: Math.max(28, reward.size * 0.32)
        visible: text !== ""
        icon: ""
    }
}
