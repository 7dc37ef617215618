import QtQuick
import Letterfield

// The chest in the footer, with its content on a tag (InGameTreasureChestExposer).
Item {
    id: chest

    property string amount
    property bool canOpen: false
    property bool full: false
    property int rejectedCoins: 0

    property alias button: button
    property alias mouth: mouth
    property alias highlight: highlight
    property alias showChest: showChest
    property alias hideChest: hideChest
    property alias openLid: openLid
    property alias closeLid: closeLid
    property alias coinsArrived: coinsArrived
    property Component flyingCoin: Icon { name: "coin" }

    property bool lidOpen: false

    objectName: "InGame/BonusButton/TreasureChest"
    width: 80
    height: 96

    // Only upwards and downwards: the footer's neighbours stand close on either side.
    Item { id: highlight; anchors.fill: parent; anchors.topMargin: -10; anchors.bottomMargin: -10 }

    FeedbackButton {
        id: button

        anchors.fill: parent
        visible: scale > 0

        Rays { anchors.centerIn: picture; size: 140; visible: chest.canOpen }
        Icon {
            id: picture

            anchors.horizontalCenter: parent.horizontalCenter
            y: -4
            transformOrigin: Item.Bottom
            name: !chest.lidOpen ? "chest" : chest.full ? "chest-open" : "chest-empty"
            size: 80
        }
        PriceTag {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            height: 30
            icon: ""
            text: chest.amount
            color: chest.full ? Style.alert : chest.canOpen ? Style.go : Style.ink
        }
    }
    Item {
        id: mouth

        x: (chest.width - width) / 2
        y: 20
        width: 26
        height: 26

        Burst { id: sparks; anchors.centerIn: parent; icon: "sparkle"; count: 7; radius: 70; fall: 0; pieceSize: 24 }
        Burst { id: spill; anchors.centerIn: parent; icon: "coin"; count: chest.rejectedCoins; radius: 90; fall: 160; pieceSize: 26 }
    }

    Timeline {
        id: showChest

        Track { target: button; property: "scale"; keys: [[0, 0], [0.35, 1, "OutBack"]] }
    }
    Timeline {
        id: hideChest

        Track { target: button; property: "scale"; keys: [[0, 1], [0.25, 0, "InBack"]] }
    }
    Timeline {
        id: openLid

        Track { target: chest; property: "lidOpen"; keys: [[0, false], [0.08, true]] }
        Track { target: picture; property: "scale"; keys: [[0, 1], [0.08, 0.9], [0.3, 1.18, "OutBack"]] }
    }
    Timeline {
        id: closeLid

        Track { target: chest; property: "lidOpen"; keys: [[0, true], [0.12, false]] }
        Track { target: picture; property: "scale"; keys: [[0, 1.18], [0.12, 0.88, "InQuad"], [0.35, 1, "OutBack"]] }
    }
    Timeline {
        id: coinsArrived

        Track { target: picture; property: "rotation"; keys: [[0, 0], [0.08, -7], [0.2, 6], [0.32, 0]] }
        Track { target: sparks; property: "progress"; keys: [[0, 0], [0.6, 1, "Linear"]] }
        Track { target: spill; property: "progress"; keys: [[0, 0], [0.9, 1, "Linear"]] }
    }
}
