import QtQuick
import Letterfield

Rectangle {
    anchors.fill: parent
    color: Style.ink

    RxScrollList { anchors.centerIn: parent; width: Style.contentWidth; height: 1000 }
}
