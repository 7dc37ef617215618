import QtQuick
import Letterfield

// One category of the avatar list: its title, maybe a description, and its tiles in rows of four.
Item {
    id: block

    property alias title: ribbon.text
    property alias description: note.text
    // The name of a CatergoryType.
    property string categoryType: "Default"
    property int count
    property alias grid: grid
    property Component tile: AvatarTile {}

    readonly property var colors: ({ Default: Style.blue, Special: Style.go, Events: Style.video, Trophy: Style.orange })
    readonly property real rowPitch: 130

    // From the count, because the list measures a block before its grid is laid out.
    height: card.y + card.height + Style.margin

    Card {
        id: card

        anchors.horizontalCenter: parent.horizontalCenter
        y: ribbon.height / 2 + 2
        height: grid.y + Math.ceil(block.count / grid.columns) * block.rowPitch + 4

        Label {
            id: note

            x: 30
            y: 34
            width: card.width - 2 * x
            height: 56
            lines: 2
            size: 19
            color: Style.inkSoft
        }
        Grid {
            id: grid

            x: 26
            y: note.text ? 98 : 42
            columns: 4
            columnSpacing: 16
            rowSpacing: 14
        }
        Ribbon {
            id: ribbon

            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.top
            textSize: 23
            color: block.colors[block.categoryType]
        }
    }
}
