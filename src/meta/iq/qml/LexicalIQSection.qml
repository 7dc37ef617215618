import QtQuick
import Letterfield

// One sub-score: what the player did today and in all, and how far the next point is.
Panel {
    id: panel

    required property var section
    property real revealed: 1

    readonly property string key: "LexicalIQ_" + section.type
    readonly property var look: ({
        BrainActivity: { icon: "brain", color: Style.alert },
        LexicalAgility: { icon: "star", color: Style.orange },
        Vocabulary: { icon: "bonus-book", color: Style.go },
        Visualization: { icon: "magnifier", color: Style.video }
    })[section.type]

    component Counter: Column {
        id: counter

        property string key
        property string amount

        y: 58
        width: 210

        Label { width: counter.width; size: Style.textSmall; color: Style.inkSoft; key: counter.key }
        Label { width: counter.width; text: counter.amount }
    }

    objectName: "LexicalIQProfile/" + section.type
    height: 162
    color: Style.lighten(look.color, 0.88)

    Icon { x: 14; y: 10; name: panel.look.icon; size: 44 }
    Label {
        x: 68
        y: 10
        width: score.x - x - Style.gap
        height: 44
        size: 24
        horizontalAlignment: Text.AlignLeft
        key: panel.key + "_Title"
    }
    Slab {
        id: score

        x: panel.width - width - 14
        y: 10
        width: 88
        height: 46
        lip: 4
        shadow: false
        color: panel.look.color

        Label { anchors.centerIn: parent; size: Style.textLarge; color: Style.white; raised: true; text: panel.section.score }
    }
    Counter { x: 16; key: panel.key + "_Section_Today"; amount: panel.section.today }
    Counter { x: panel.width - width - 16; key: panel.key + "_Section_Total"; amount: panel.section.total }
    ProgressBar {
        objectName: "Bar"
        x: 16
        y: 118
        width: panel.width - 2 * x
        height: 30
        color: Style.white
        fillColor: panel.look.color
        value: panel.section.progress * panel.revealed
        text: panel.section.progressText
    }
}
