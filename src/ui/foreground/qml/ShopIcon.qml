import QtQuick
import Letterfield

// The coin counter, which also opens the shop.
FeedbackButton {
    id: shopIcon

    property alias label: pill.label
    property alias coin: pill.iconItem
    readonly property alias gainCoins: gainCoins

    width: Style.coinCounterWidth
    height: pill.height
    visible: false
    opacity: 0

    CoinPill {
        id: pill

        width: shopIcon.width
        text: "0"
        rightPadding: plus.width + 11
    }
    Rectangle {
        id: plus

        x: shopIcon.width - width - 10
        anchors.verticalCenter: parent.verticalCenter
        width: 26
        height: width
        radius: width / 2
        color: shopIcon.interactable ? Style.go : Style.fade(Style.white, 0.25)

        Behavior on color { ColorAnimation { duration: Style.smooth } }

        Glyph { anchors.centerIn: parent; name: "add"; size: 22; color: Style.white }
    }
    Burst {
        id: sparks

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: (pill.height - shopIcon.width) / 2
        icon: "sparkle"
        count: 9
        radius: 70
        fall: 0
        pieceSize: 26
    }

    Timeline {
        id: gainCoins

        Track { target: pill.iconItem; property: "scale"; keys: [[0, 1], [0.1, 1.35], [0.2, 1.1], [0.3, 1.35], [0.6, 1, "OutBack"]] }
        Track { target: sparks; property: "progress"; keys: [[0, 0], [0.8, 1, "Linear"]] }
    }
}
