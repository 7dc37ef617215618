import QtQuick
import Letterfield

// The padlock on the corner of a button whose feature is still to come.
Rectangle {
    x: parent.width - 28
    y: -12
    width: 40
    height: 40
    radius: 20
    color: Style.inkSoft
    border.color: Style.white
    border.width: 2.5

    Glyph { anchors.centerIn: parent; name: "lock"; size: 22; color: Style.white }
}
