import QtQuick
import Letterfield

// The words to find. The top of the card stays free for the sub-theme's pill.
Item {
    property alias words: words
    property Component entry: WordEntry {}

    objectName: "WordSearch/Words"
    implicitHeight: 170

    Card { anchors.fill: parent }
    Item {
        id: words

        anchors { fill: parent; margins: 12; topMargin: 30 }
    }
}
