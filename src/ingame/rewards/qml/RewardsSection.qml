import QtQuick
import Letterfield

// One goal of the rewards popup: a text and a bar, and a button if `buttonKey` is set. It includes the gap below it.
Item {
    id: section

    property alias key: panel.key
    property alias title: panel.text
    property alias icon: panel.icon
    // The name of a colour of Style.
    property string tint: "blue"
    property alias description: description.text
    property alias progress: bar.value
    property alias progressText: bar.text
    property alias buttonKey: collectButton.key
    property alias collectButton: collectButton
    property bool collected: false
    // From 1 to 0 as it collapses.
    property real extent: 1

    width: parent ? parent.width : 0
    height: (panel.height + Style.gap) * extent

    BicolorPanel {
        id: panel

        width: section.width
        height: 168
        topColor: Style[section.tint]

        Label {
            id: description

            x: 16
            y: 6
            width: section.width - 2 * x - (section.buttonKey ? collectButton.width + Style.gap : 0)
            height: bar.visible ? 62 : 104
            lines: 3
        }
        ProgressBar {
            id: bar

            x: description.x
            y: 72
            width: description.width
            height: 30
            visible: text !== ""
            fillColor: value < 1 ? Style.coin : Style.go
        }
        TextButton {
            id: collectButton

            objectName: "CollectButton"
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            width: 146
            height: 62
            visible: key !== "" && !section.collected
        }
        Icon { anchors.centerIn: collectButton; name: "check"; size: 64; visible: section.collected }
    }
}
