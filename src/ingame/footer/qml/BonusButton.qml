import QtQuick
import Letterfield

// A footer button, with the number owned or else the price hanging under it. InGameButtonBonus writes both.
RoundButton {
    id: button

    property string price
    property string priceIcon: "coin"
    property color priceColor: discounted ? Style.alert : Style.ink
    property string owned
    property bool showsOwned: false
    property bool discounted: false
    property string countdown

    property alias lastOneUsed: lastOneUsed

    size: 74

    PriceTag {
        id: tag

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 10
        visible: text !== ""
        text: button.showsOwned ? button.owned : button.price
        icon: button.showsOwned ? "" : button.priceIcon
        color: button.showsOwned ? Style.go : button.priceColor
        onTextChanged: if (visible && !lastOneUsed.playing) pop.restart()

        NumberAnimation { id: pop; target: tag; property: "scale"; from: 1.3; to: 1; duration: Style.smooth }
    }
    Badge {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -18
        text: button.countdown
        opacity: button.discounted ? 1 : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: Style.smooth } }
    }

    Timeline {
        id: lastOneUsed

        Track { target: tag; property: "scale"; keys: [[0, 1], [0.15, 0, "InBack"], [0.4, 1, "OutBack"]] }
        Cue { at: 0.15; name: "IncrementBonus" }
    }
}
