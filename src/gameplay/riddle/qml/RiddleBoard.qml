import QtQuick
import Letterfield

// The six lines of the Riddle on their card, with a marker behind the one being played.
Item {
    id: board

    property int length: 5

    readonly property real tileSize: Math.floor(Math.min(70, (height - 2 * column.y) / 6 - 16, (width - 140) / length - 6))
    readonly property real lineHeight: tileSize + 16

    function lines(): var {
        return Array.from({length: repeater.count}, (_, i) => repeater.itemAt(i))
    }

    Card {
        id: card

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: column.height + 2 * column.y

        Rectangle {
            property real line: 0

            objectName: "Riddle/ArrowExposer"
            x: 10
            y: column.y + line * board.lineHeight
            width: parent.width - 2 * x
            height: board.lineHeight
            radius: Style.panelRadius
            color: Style.lighten(Style.blue, 0.87)

            Glyph { x: 2; anchors.verticalCenter: parent.verticalCenter; name: "play_arrow"; size: 34; color: Style.blue }
        }
        Column {
            id: column

            y: 18

            Repeater {
                id: repeater

                model: 6

                RiddleLine { width: card.width; height: board.lineHeight; tileSize: board.tileSize }
            }
        }
        Badge {
            objectName: "Riddle/NotAValidWord"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.bottom
            height: 38
            width: label.implicitWidth + 36
            key: "Riddle_Not_A_Word"
            label.size: 20
            opacity: 0
            visible: opacity > 0
        }
    }
}
