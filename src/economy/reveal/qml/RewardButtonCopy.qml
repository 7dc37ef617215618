import QtQuick
import Letterfield

// Stands in, on the reward overlay, for the button where a prize ends up.
Slab {
    id: copy

    required property var prize
    property string prizeStyle
    property bool received: false

    readonly property bool discounted: prizeStyle === "Discount" && received

    width: 96
    height: width + lip

    Picture { anchors.fill: parent; anchors.margins: 15; key: copy.prize.picture }
    PriceTag {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 12
        visible: copy.prizeStyle === "Bonus" || copy.discounted
        icon: copy.discounted ? "clock" : ""
        color: copy.discounted ? Style.alert : Style.go
        text: copy.discounted ? copy.prize.label : (copy.received ? copy.prize.after : copy.prize.before) ?? ""
    }
}
