import QtQuick
import QtQuick.Shapes
import Letterfield

// The bonus-words button. Its ring and its tag count towards the next bonus star.
Item {
    property Component dot: Rectangle {
        width: 26
        height: 26
        radius: 13
        color: Style.blue
        border.color: Style.white
        border.width: 3
    }

    // The count towards the next star, which bumps as each dot lands.
    readonly property Item counter: button.tag

    objectName: "InGame/Bonus/ShowBonusWordsPopup"
    width: button.width
    height: button.height + 18

    BonusButton {
        id: button

        // From 0 to 1 as it becomes usable.
        property real lit: 1
        property real fill: 0

        objectName: "InGame/BonusWordsButton"
        icon: "bonus-book"
        iconItem.size: 44
        iconItem.opacity: 0.5 + 0.5 * lit
        muted: lit < 0.5
        priceIcon: ""
        priceColor: muted ? Style.inkSoft : discounted ? Style.alert : Style.blue

        Shape {
            objectName: "BonusWordBarController/CountToNextStarImage"
            anchors.fill: parent
            antialiasing: true
            visible: !button.muted

            Ring { strokeColor: Style.track }
            Ring { strokeColor: fill > 0 ? Style.coin : "transparent"; fill: button.fill }
        }
    }

    // From one side of the tag, over the top, to the other.
    component Ring: ShapePath {
        id: ring

        property real fill: 1

        fillColor: "transparent"
        strokeWidth: 5
        capStyle: ShapePath.RoundCap

        PathAngleArc { centerX: 37; centerY: 37; radiusX: 32; radiusY: 32; startAngle: 125; sweepAngle: 290 * ring.fill }
    }
}
