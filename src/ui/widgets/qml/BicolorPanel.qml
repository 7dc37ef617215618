import QtQuick
import Letterfield

// A section of a card under a coloured band with an icon and a title. Children fill the part below the band.
//   BicolorPanel { width: parent.width; height: 170; topColor: Style.orange; icon: "gift"; key: "Rewards_NextGift" }
Panel {
    id: panel

    property color topColor: Style.blue
    property alias icon: symbol.name
    property alias iconItem: symbol
    property alias key: title.key
    property alias text: title.text
    property alias label: title
    default property alias content: body.data

    Item {
        id: band

        width: panel.width
        height: 50
        clip: true

        Rectangle {
            width: band.width
            height: band.height + radius
            radius: panel.radius
            color: panel.topColor
        }
    }
    Icon {
        id: symbol

        x: 12
        y: 5
        size: 40
    }
    Label {
        id: title

        anchors.fill: band
        anchors.leftMargin: 60
        anchors.rightMargin: 60
        size: 23
        color: Style.textOn(panel.topColor)
        raised: !Style.isPale(panel.topColor)
    }
    Item {
        id: body

        anchors.fill: parent
        anchors.topMargin: band.height
    }
}
