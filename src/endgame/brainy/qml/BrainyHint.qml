import QtQuick
import Letterfield

// A place for the mascot, and his speech bubble.
Item {
    id: hint

    property alias brainyContainer: mascot
    property alias unlockText: unlockText
    property alias unlockSubText: unlockSubText
    property alias showBrainy: showBrainy
    property alias hideBrainy: hideBrainy

    objectName: "EndGameMenu/Brainy"
    width: Style.contentWidth
    height: 88
    visible: false

    Card {
        id: bubble

        x: 122
        y: 6
        width: hint.width - x
        height: 72
        radius: Style.panelRadius
        transformOrigin: Item.Left

        Rectangle { x: -7; y: 27; width: 18; height: 18; radius: 3; rotation: 45; antialiasing: true }
        Label { id: unlockText; x: 16; y: 8; width: parent.width - 2 * x; height: 28; color: Style.blue }
        Label { id: unlockSubText; x: 16; y: 36; width: unlockText.width; height: 26; size: 18 }
    }
    Item { id: mascot; width: hint.height; height: hint.height; transformOrigin: Item.Bottom }

    Timeline {
        id: showBrainy

        Track { target: hint; property: "opacity"; keys: [[0, 1]] }
        Track { target: mascot; property: "scale"; keys: [[0.4, 0], [0.75, 1, "OutBack"]] }
        Track { target: bubble; property: "scale"; keys: [[0.6, 0], [0.9, 1, "OutBack"]] }
    }
    Timeline { id: hideBrainy; Track { target: hint; property: "opacity"; keys: [[0, 1], [0.15, 0]] } }
}
