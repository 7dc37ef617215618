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
    // From 0 to 1 as the discount's look comes in.
    property real discount: 0
    readonly property bool discounted: discount > 0.5
    readonly property bool bubbleIsMoving: updateBubble.playing || appearBubble.playing || disappearBubble.playing

    readonly property alias tag: tag
    property alias discountTimer: discountTimer
    property alias updateBubble: updateBubble
    property alias appearBubble: appearBubble
    property alias disappearBubble: disappearBubble
    property alias setDiscount: setDiscount
    property alias removeDiscount: removeDiscount

    size: 74

    PriceTag {
        id: tag

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 10
        z: 1
        visible: text !== ""
        text: button.showsOwned ? button.owned : button.price
        icon: button.showsOwned ? "" : button.priceIcon
        color: button.showsOwned ? Style.go : button.priceColor
        onTextChanged: if (visible && !button.bubbleIsMoving) pop.restart()

        NumberAnimation { id: pop; target: tag; property: "scale"; from: 1.3; to: 1; duration: Style.smooth }
    }
    Badge {
        id: discountTimer

        anchors.horizontalCenter: parent.horizontalCenter
        y: -18
        z: 1
        scale: button.discount
        visible: scale > 0
    }

    Timeline {
        id: updateBubble

        Track { target: tag; property: "scale"; keys: [[0, 1], [0.12, 1.4, "OutQuad"], [0.4, 1, "OutBack"]] }
        Cue { at: 0.12; name: "IncrementBonus" }
        Cue { at: 0.12; name: "PlaySingleBonus" }
    }
    Timeline {
        id: appearBubble

        Nested { timeline: swap }
        Cue { at: 0.15; name: "IncrementBonus" }
        Cue { at: 0.15; name: "PlaySingleBonus" }
    }
    Timeline {
        id: disappearBubble

        Nested { timeline: swap }
        Cue { at: 0.15; name: "IncrementBonus" }
    }
    Timeline { id: swap; Track { target: tag; property: "scale"; keys: [[0, 1], [0.15, 0, "InBack"], [0.4, 1, "OutBack"]] } }
    Timeline {
        id: setDiscount

        Track { target: button; property: "discount"; keys: [[0, 0], [0.35, 1, "OutBack"]] }
        Cue { at: 0.15; name: "UpdateDiscountGraph" }
    }
    Timeline {
        id: removeDiscount

        Track { target: button; property: "discount"; keys: [[0, 1], [0.25, 0, "InBack"]] }
        Cue { at: 0.12; name: "UpdateDiscountGraph" }
    }
}
