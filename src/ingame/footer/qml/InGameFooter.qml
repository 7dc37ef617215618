import QtQuick
import Letterfield

// Six places in a row: the bonus words, the chest, one for the video button, and up to three priced bonuses.
Item {
    property alias bonusWordsButton: bonusWords

    height: 100

    FooterGroup {
        objectName: "InGame/Footer/Left"

        BonusWordsButton { id: bonusWords }
    }
    TreasureChest { x: bonusWords.width + 8 }
    InGameVideoButton { x: 168 }
    FooterGroup {
        objectName: "InGame/Footer/Right"
        anchors.right: parent.right

        BonusButton { objectName: "InGame/Bonus/Shuffle"; icon: "shuffle" }
        BonusButton { id: hint; objectName: "InGame/Bonus/RevealStartLetter"; icon: "hint" }
        // Stand in for the buttons that a gameplay does not offer, so that the others keep their places.
        Repeater {
            model: 3

            Item { objectName: "InGame/Bonus/Spacer"; width: hint.width; height: 1; visible: false }
        }
        BonusButton { objectName: "InGame/Bonus/TripleHint"; icon: "triple-hint" }
        BonusButton { objectName: "InGame/Bonus/RevealWord"; icon: "reveal" }
    }
}
