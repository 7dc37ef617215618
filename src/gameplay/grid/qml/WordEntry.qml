import QtQuick
import Letterfield

// One word of the words card: plain text or, while it is `split`, a row of tiles that are unmasked one by one.
Item {
    id: entry

    property string word
    property bool split: false
    property bool found: false
    property bool hinted: false
    property alias hintColor: hint.color
    // From 0 to 1 as it drops into its row.
    property real appearance: 0
    property real slotLeft
    property real slotTop

    // Lengths in row heights.
    readonly property real fontRatio: 0.8
    readonly property real tileRatio: 0.84
    readonly property real marginRatio: 0.22
    readonly property real textRatio: advance(word.length)
    readonly property real widthRatio: (split ? word.length * tileRatio : textRatio) + 2 * marginRatio

    // From 1 for tiles to 0 for text.
    property real spread: split ? 1 : 0
    property color textColor: found ? Style.inkFaint : hinted ? Style.white : Style.ink
    readonly property real letterSize: Math.max(1, height * fontRatio)

    property alias row: row
    property Component letter: WordLetter { owner: entry }

    function advance(letterCount: int): real {
        return metrics.advanceWidth(word.slice(0, letterCount)) / metrics.font.pixelSize * fontRatio
    }

    // Where that letter starts in the row.
    function offset(index: int): real {
        return (spread * index * tileRatio + (1 - spread) * advance(index)) * height
    }

    x: slotLeft
    y: slotTop - (1 - appearance) * height
    opacity: appearance

    Behavior on spread {
        enabled: entry.appearance > 0
        NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
    }
    Behavior on textColor {
        enabled: entry.appearance > 0
        ColorAnimation { duration: 100 }
    }

    FontMetrics {
        id: metrics

        font { family: Style.font; bold: true; pixelSize: 100 }
    }
    Item {
        id: row

        anchors.centerIn: parent
        width: entry.offset(entry.word.length)
        height: entry.height

        Rectangle {
            id: hint

            anchors { fill: parent; leftMargin: -entry.marginRatio * height; rightMargin: anchors.leftMargin }
            radius: height * 0.32
            visible: entry.hinted && !entry.found
        }
        Rectangle {
            x: -2
            y: parent.height * 0.5
            z: 1
            width: (parent.width + 4) * drawn
            height: Math.max(2, entry.height * 0.07)
            radius: height / 2
            color: Style.inkFaint

            property real drawn: entry.found ? 1 : 0

            Behavior on drawn {
                enabled: entry.appearance > 0
                NumberAnimation { duration: 100 }
            }
        }
    }
}
