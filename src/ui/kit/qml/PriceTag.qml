import QtQuick
import Letterfield

// A price or a stock, to hang under a button. Set `icon` to "" for a bare count.
//   PriceTag { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 16; text: "140" }
Rectangle {
    id: tag

    property alias icon: symbol.name
    property alias iconItem: symbol
    property alias key: amount.key
    property alias text: amount.text
    property alias label: amount

    implicitWidth: Math.max(52, row.width + 20)
    implicitHeight: 32
    radius: height / 2
    color: Style.ink
    border.color: Style.white
    border.width: 2

    Row {
        id: row

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: symbol.visible ? -3 : 0
        spacing: 3

        Icon {
            id: symbol

            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: "coin"
            size: tag.height - 8
        }
        Label {
            id: amount

            anchors.verticalCenter: parent.verticalCenter
            size: Math.max(Style.textSmall, tag.height * 0.56)
            color: Style.textOn(tag.color)
        }
    }
}
