import QtQuick
import Letterfield

Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Style.ink }
        GradientStop { position: 1; color: Qt.lighter(Style.ink, 1.6) }
    }

    // Rows are white, so the tray under them is tinted to keep their edges in view.
    Card {
        anchors.centerIn: parent
        width: Style.contentWidth + 2 * Style.gap
        height: 1000 + 2 * Style.gap
        color: Style.track

        RxScrollList { anchors.fill: parent; anchors.margins: Style.gap }
    }
}
