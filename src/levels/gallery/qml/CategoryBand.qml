import QtQuick
import Letterfield

// The coloured plate behind the carousel; `shift` moves it sideways by its own width.
Rectangle {
    property real shift: 0

    x: shift * width
    width: parent.width
    height: parent.height
    radius: Style.cardRadius - 7

    Gloss {}
}
