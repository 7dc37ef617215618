import QtQuick
import Letterfield

// The letter grid on its card, as large as this item allows. Tiles and lines are placed in cells from its centre.
Item {
    id: zone

    property int columns: 1
    property int rows: 1
    readonly property real padding: 12
    // Fitted in the direction that limits it.
    readonly property real cell: Math.max(1, Math.min((width - 2 * padding) / columns, (height - 2 * padding) / rows))
    // All dark enough for white letters.
    readonly property var lineColors: ["#f7941d", "#2fb463", "#9b6bf2", "#f0506e", "#2479ff", "#12b0a8",
                                       "#e35bc0", "#4a68a6", "#5f5ce6", "#74b022", "#1ba5e0", "#b9813a"]

    property alias background: background
    property alias glow: glow
    property alias lines: lines
    property alias letters: letters
    property Component tile: GridTile {
        cell: zone.cell
        textColor: themeColors.normalTextColor
        highlightTextColor: themeColors.highlightTextColor
    }
    property Component line: GridLine { cell: zone.cell }
    property Component flyingLetter: FlyingLetter {}
    property Component hintTrail: HintTrail {}
    property Component hintBurst: HintBurst {}

    objectName: "WordSearch/Grid"

    ThemeAccent { id: themeColors }

    Rectangle {
        id: glow

        anchors.fill: background
        anchors.margins: -7
        radius: Style.cardRadius + 7
        color: Style.fade(Style.white, 0.55)
        opacity: 0
    }
    Card {
        id: background

        anchors.fill: letters
        anchors.margins: -zone.padding
        opacity: 0

        // The trace polls the pointer; this only claims it, so that the game can tell when something covers the grid.
        MouseArea { anchors.fill: parent }
    }
    Item {
        id: lines

        anchors.fill: letters
    }
    Item {
        id: letters

        anchors.centerIn: parent
        width: zone.columns * zone.cell
        height: zone.rows * zone.cell
    }
}
