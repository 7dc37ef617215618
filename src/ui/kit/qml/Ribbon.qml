import QtQuick
import Letterfield

// The title plate that straddles the top edge of a card.
//   Ribbon { anchors.horizontalCenter: card.horizontalCenter; anchors.verticalCenter: card.top; key: "Help_Title" }
Slab {
    id: ribbon

    property alias key: caption.key
    property alias text: caption.text
    property alias label: caption
    property alias textSize: caption.size
    property real maximumWidth: 360

    implicitWidth: Math.min(maximumWidth, Math.max(3 * height, caption.naturalWidth + height))
    implicitHeight: Math.round(textSize * 2.35)
    color: Style.blue
    rim: 4
    lip: 5
    shadow: false

    MeasuredLabel {
        id: caption

        anchors.centerIn: parent
        width: ribbon.width - ribbon.height * 0.6
        size: 30
        color: Style.textOn(ribbon.color)
        raised: !Style.isPale(ribbon.color)
    }
}
