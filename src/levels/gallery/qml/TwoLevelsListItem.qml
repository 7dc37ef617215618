import QtQuick
import Letterfield

Item {
    property alias leftTile: leftTile
    property alias rightTile: rightTile

    width: parent.width
    height: 180

    LevelListItem { id: leftTile; x: (parent.width - Style.contentWidth) / 2; y: 6 }
    LevelListItem { id: rightTile; x: (parent.width + Style.contentWidth) / 2 - width; y: 6 }
}
