import QtQuick
import Letterfield

// A balance on a dark plate, with its icon breaking out on the left.
//   CoinPill { icon: "star"; text: "1,250" }
Item {
    id: pill

    property alias icon: symbol.name
    property alias iconItem: symbol
    property alias text: amount.text
    property alias label: amount
    property alias color: plate.color
    property real rightPadding: 16

    implicitWidth: Math.max(104, height + 4 + amount.naturalWidth + rightPadding)
    implicitHeight: 50

    Rectangle {
        id: plate

        anchors.fill: parent
        anchors.margins: 3
        radius: height / 2
        color: Style.glass
        border.color: "#40ffffff"
        border.width: 2
    }
    Icon {
        id: symbol

        x: -3
        anchors.verticalCenter: parent.verticalCenter
        name: "coin"
        size: pill.height + 2
    }
    MeasuredLabel {
        id: amount

        x: pill.height + 2
        width: pill.width - x - pill.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        size: 23
        color: Style.white
    }
}
