import QtQuick
import Letterfield

Item {
    anchors.fill: parent
}
