import QtQuick
import Letterfield

// The words to find. The top of the card stays free for the sub-theme's pill.
Item {
    property alias words: words
    property alias background: background
    property Component entry: WordEntry {}

    objectName: "WordSearch/Words"
    implicitHeight: 170

    // Shown while a grid is set up.
    Card {
        id: background

        anchors.fill: parent
        opacity: 0
    }
    Item {
        id: words

        anchors { fill: parent; margins: 12; topMargin: 30 }
    }
}
