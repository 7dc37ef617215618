import QtQuick
import Letterfield

// The bonus-words button. Its tag counts towards the next bonus star.
Item {
    property Component dot: Rectangle {
        width: 26
        height: 26
        radius: 13
        color: Style.blue
        border.color: Style.white
        border.width: 3
    }

    objectName: "InGame/Bonus/ShowBonusWordsPopup"
    width: button.width
    height: button.height + 18

    BonusButton {
        id: button

        property bool lit: true

        objectName: "InGame/BonusWordsButton"
        icon: "bonus-book"
        iconItem.opacity: lit ? 1 : 0.5
        muted: !lit
        priceIcon: ""
        priceColor: !lit ? Style.inkSoft : discounted ? Style.alert : Style.blue
    }
}
