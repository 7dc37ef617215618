import QtQuick
import Letterfield

// A popup's card: a ribbon title, a close button if `closeId` is set, and its children in a column that sets its height.
//   PopupCard { key: "Help_Title"; closeId: "Help/Close"; Label { width: parent.width; lines: 4; key: "Help_Text" } }
Card {
    id: popup

    property alias key: ribbon.key
    property alias title: ribbon.text
    property alias titleLabel: ribbon.label
    property alias ribbonColor: ribbon.color
    property alias closeId: close.objectName
    property alias closeButton: close
    property bool closable: closeId !== ""
    property real padding: 24
    property alias spacing: column.spacing
    default property alias content: column.data

    anchors.centerIn: parent
    implicitWidth: 476
    implicitHeight: column.y + column.height + padding + 4

    Column {
        id: column

        x: popup.padding
        y: ribbon.visible ? 62 : 36
        width: popup.width - 2 * x
        spacing: 18
    }
    Ribbon {
        id: ribbon

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.top
        // Clear of the close button, where there is one.
        maximumWidth: popup.width - (popup.closable ? 120 : 2 * Style.margin)
        visible: text !== ""
    }
    CloseButton {
        id: close

        x: popup.width - width + 14
        y: -20
        visible: popup.closable
    }
}
