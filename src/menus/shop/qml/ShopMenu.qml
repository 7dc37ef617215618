import QtQuick
import Letterfield

MenuScreen {
    menu: "ShopMenu"
    slides: true

    component Balance: Panel {
        property alias icon: reward.icon
        property alias amount: reward.text
        property alias key: name.key

        // Four to a row of the card, which leaves Dutch and Danish names room at full size.
        width: 107
        height: 156

        RewardIcon { id: reward; anchors.horizontalCenter: parent.horizontalCenter; y: 12; size: 68 }
        Label {
            id: name

            x: 2
            y: 102
            width: parent.width - 4
            height: 46
            lines: 2
            size: Style.textSmall
            color: Style.inkSoft
        }
    }

    component Source: Item {
        property alias icon: picture.name
        property alias key: text.key

        width: parent.width
        height: 66

        Icon { id: picture; x: 4; anchors.verticalCenter: parent.verticalCenter; size: 58 }
        Label { id: text; anchors { fill: parent; leftMargin: 78 } horizontalAlignment: Text.AlignLeft; lines: 2 }
    }

    ScreenHeader { backId: "ShopMenu/BackButton"; key: "Shop_Title" }

    Column {
        id: content

        property string coins
        property string hints
        property string tripleHints
        property string reveals
        property string tripleStars

        objectName: "ShopMenu/Content"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Style.headerHeight + 56
        spacing: 64

        PopupCard {
            anchors.centerIn: undefined
            width: Style.contentWidth
            key: "Shop_Balances"

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 16

                Icon { name: "coins-pile"; size: 112; Sparkles { anchors.fill: parent; count: 4; size: 24 } }
                Label { anchors.verticalCenter: parent.verticalCenter; text: content.coins; size: Style.textHero }
            }
            Row {
                spacing: 8

                Balance { icon: "hint"; amount: content.hints; key: "Shop_Hints" }
                Balance { icon: "triple-hint"; amount: content.tripleHints; key: "Shop_TripleHints" }
                Balance { icon: "reveal"; amount: content.reveals; key: "Shop_Reveals" }
                Balance { icon: "triple-star"; amount: content.tripleStars; key: "TripleStars_Popup_Title" }
            }
        }

        PopupCard {
            anchors.centerIn: undefined
            width: Style.contentWidth
            key: "Shop_Earn_Title"
            ribbonColor: Style.orange
            spacing: 10

            Source { icon: "gift"; key: "Shop_Earn_Gifts" }
            Source { icon: "chest"; key: "Shop_Earn_Chest" }
            Source { icon: "wheel"; key: "Shop_Earn_Wheel" }
            Source { icon: "medal-gold"; key: "Shop_Earn_Achievements" }
            Source { icon: "video"; key: "Shop_Earn_Video" }
        }
    }
}
