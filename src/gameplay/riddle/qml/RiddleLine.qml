import QtQuick
import Letterfield

// One guess, and the coins for solving the Riddle on it.
Item {
    id: line

    property int length: 0
    property real tileSize
    property alias coinArea: badge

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

        property bool active: true

        anchors.verticalCenter: parent.verticalCenter
        x: row.x + row.width + 10
        color: active ? Style.ink : Style.disabled
        iconItem.opacity: active ? 1 : 0.45

        Behavior on color { ColorAnimation { duration: 100 } }
    }

    SequentialAnimation {
        id: refusal

        NumberAnimation { target: offset; property: "x"; to: 12; duration: 50 }
        NumberAnimation { target: offset; property: "x"; to: 0; duration: 650; easing.type: Easing.OutElastic; easing.period: 0.2 }
    }
}
