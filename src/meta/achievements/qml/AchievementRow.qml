import QtQuick
import Letterfield

// One kind of achievement, with a medal for each tier.
Item {
    id: row

    property alias title: panel.text
    property alias icon: panel.icon
    property alias goal: goal.text
    // The name of a colour of Style.
    property string tint: "blue"
    readonly property list<Item> medals: [bronze, silver, gold]
    readonly property bool crowded: bronze.crowded || silver.crowded || gold.crowded

    objectName: "AchievementRow"
    height: 226

    BicolorPanel {
        id: panel

        width: row.width
        height: row.height - 8
        topColor: Style[row.tint]

        Label { id: goal; x: 12; y: 4; width: panel.width - 2 * x; height: 26; size: 19 }
        Row {
            x: 4
            y: 27

            AchievementMedal { id: bronze; width: (panel.width - 8) / 3; metal: "bronze"; tint: panel.topColor; twoLines: row.crowded }
            AchievementMedal { id: silver; width: bronze.width; metal: "silver"; tint: panel.topColor; twoLines: row.crowded }
            AchievementMedal { id: gold; width: bronze.width; metal: "gold"; tint: panel.topColor; twoLines: row.crowded }
        }
    }
}
