import QtQuick
import Letterfield

// The game's name in letter tiles. They drop in one after another as `reveal` goes from 0 to 1.
Column {
    id: logo

    property real reveal: 1

    spacing: 4

    component Word: Row {
        id: row

        required property string word
        required property color color
        required property real progress

        spacing: 5

        Repeater {
            model: row.word.length

            Slab {
                id: tile

                required property int index
                readonly property real time: Math.max(0, Math.min(1, (row.progress * (row.word.length + 2) - index) / 3))
                readonly property real landed: 1 + 2.7 * Math.pow(time - 1, 3) + 1.7 * Math.pow(time - 1, 2)

                width: 72
                height: 82
                radius: 17
                color: row.color
                opacity: Math.min(1, 3 * time)
                scale: 0.5 + 0.5 * landed
                rotation: (index % 2 ? 2.5 : -2.5) * (1 + 8 * (1 - time))
                transform: Translate { y: -70 * (1 - tile.landed) }

                Label {
                    anchors.centerIn: parent
                    text: row.word[tile.index]
                    size: 48
                    color: Style.textOn(row.color)
                    Accessible.ignored: true
                }
            }
        }
    }

    Word { anchors.horizontalCenter: parent.horizontalCenter; word: "LETTER"; color: Style.white; progress: logo.reveal / 0.65 }
    Word { anchors.horizontalCenter: parent.horizontalCenter; word: "FIELD"; color: Style.orange; progress: (logo.reveal - 0.4) / 0.6 }
}
