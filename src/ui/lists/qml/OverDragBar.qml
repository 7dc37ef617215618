import QtQuick
import Letterfield

// The glow at one end of a list that is pulled too far (OverDragBars).
//   InfiniteList { property Item overDragBottom: OverDragBar { parent: list; atBottom: true } }
Rectangle {
    id: bar

    property real stretch: 0
    property bool atBottom: false

    y: atBottom ? parent.height - height : 0
    width: parent.width
    height: 56 * stretch
    visible: stretch > 0
    rotation: atBottom ? 180 : 0
    gradient: Gradient {
        GradientStop { position: 0; color: Style.fade(Style.white, 0.75) }
        GradientStop { position: 1; color: Style.fade(Style.white, 0) }
    }
}
