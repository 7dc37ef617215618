import QtQuick
import Letterfield

// A card as tall as the rows that it holds in a column.
Card {
    default property alias rows: list.data

    height: list.height + 2 * list.y

    Column {
        id: list

        x: 16
        y: 16
        width: parent.width - 2 * x
        spacing: 10
    }
}
