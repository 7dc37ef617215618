import QtQuick
import Letterfield

// A line with a score riding on its end.
ProgressBar {
    id: line

    property int score

    implicitHeight: 16

    PriceTag {
        x: line.width * line.value - width / 2
        anchors.verticalCenter: parent.verticalCenter
        icon: ""
        color: line.fillColor
        text: line.score
    }
}
