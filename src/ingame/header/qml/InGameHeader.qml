import QtQuick
import Letterfield

// The top of the in-game screen. The coin counter on its right belongs to the foreground.
Item {
    id: header

    property bool showsButtons: true

    width: parent.width
    height: Style.headerHeight

    Row {
        id: buttons

        x: Style.margin
        y: Style.margin
        spacing: 10
        visible: header.showsButtons

        RoundButton { objectName: "InGameMenu/HomeButton"; glyph: "home" }
        RewardsIcon {}
    }
    Heading {
        objectName: "InGame/Header/LevelNumber"
        anchors.horizontalCenter: parent.horizontalCenter
        y: buttons.y
        width: parent.width - 2 * (Style.coinCounterWidth + Style.margin)
        height: Style.target
        size: 29
    }
}
