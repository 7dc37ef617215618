import QtQuick
import Letterfield

// One category of the image collection. Every visible category needs as many items as there are cells here.
Item {
    property alias title: title.text
    readonly property list<Item> cells: [first, second, third, fourth]

    component Cell: Slab {
        property alias text: progress.text

        width: 106
        height: 112
        radius: Style.panelRadius
        shadow: false

        Label { id: progress; anchors.fill: parent; anchors.margins: 5; size: 18 }
    }

    height: card.height + Style.margin

    Card {
        id: card

        anchors.horizontalCenter: parent.horizontalCenter
        height: 188
        color: "#9eb0ff"

        Label { id: title; x: 26; y: 12; size: Style.textLarge }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 56
            spacing: Style.gap

            Cell { id: first }
            Cell { id: second }
            Cell { id: third }
            Cell { id: fourth }
        }
    }
}
