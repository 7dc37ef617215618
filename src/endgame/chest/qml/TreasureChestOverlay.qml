import QtQuick
import Letterfield

// What the treasure chest draws over the whole screen: its flying coins and its tooltips.
Item {
    objectName: "Proto/BonusRackWidthFirstCanvas"
    anchors.fill: parent

    Item { objectName: "Foreground/TreasureCoinsContainer"; anchors.fill: parent }
    // Rarely shown, so made when first needed.
    OnDemand {
        names: ["TreasureChest/Tooltip/"]

        TutorialMessageZone { objectName: "TreasureChest/Tooltip"; buttonKey: "TreasureChest_Ok" }
    }
    OnDemand {
        names: ["TreasureChest/OpenTooltip/"]

        TutorialMessageZone {
            objectName: "TreasureChest/OpenTooltip"
            buttonKey: "TreasureChest_Later"
            secondButtonKey: "TreasureChest_Open"
        }
    }
}
