import QtQuick
import Letterfield

// One guess, and the coins for solving the Riddle on it.
Item {
    id: line

    property int length: 0
    property real tileSize
    property int coins: 0
    property real coinScale: 0
    property bool missed: false
    readonly property alias coin: badge.iconItem

    function tiles(): var {
        return Array.from({length: repeater.count}, (_, i) => repeater.itemAt(i))
    }

    function shake() {
        refusal.restart()
    }

    Row {
        id: row

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -16
        spacing: 6
        transform: Translate { id: offset }

        Repeater {
            id: repeater

            model: line.length

            RiddleLetter { width: line.tileSize; height: width + 4; opacity: 0 }
        }
    }
    PriceTag {
        id: badge

        anchors.verticalCenter: parent.verticalCenter
        x: row.x + row.width + 10
        text: line.coins
        scale: line.coinScale
        color: line.missed ? Style.disabled : Style.ink
        iconItem.opacity: line.missed ? 0.45 : 1

        Behavior on color { ColorAnimation { duration: 100 } }
    }

    SequentialAnimation {
        id: refusal

        NumberAnimation { target: offset; property: "x"; to: 12; duration: 50 }
        NumberAnimation { target: offset; property: "x"; to: 0; duration: 650; easing.type: Easing.OutElastic; easing.period: 0.2 }
    }
}
