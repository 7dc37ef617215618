import QtQuick
import Letterfield

// A row of the example lists.
Item {
    property alias text: label.text
    property alias label: label
    property alias image: tapArea

    objectName: "Row"
    width: parent.width
    height: 100
    transformOrigin: Item.Top

    Rectangle { anchors.fill: parent; anchors.margins: 3; radius: 12; color: Style.white }
    Label { id: label; anchors.centerIn: parent }
    TapArea { id: tapArea; anchors.fill: parent }
}
