import QtQuick
import Letterfield

// The night-coloured card on which a wheel stands. Children go in the area under the wheel.
Card {
    id: stage

    property color tint: Style.blue
    property alias key: ribbon.key
    property alias ribbonColor: ribbon.color
    property alias discKey: wheel.discKey
    property alias wheelId: wheel.objectName
    property real controlsHeight: 240
    readonly property alias spinning: wheel.spinning
    default property alias controls: controls.data

    anchors.centerIn: parent
    anchors.verticalCenterOffset: 54
    width: 508
    height: controls.y + controlsHeight + Style.margin
    radius: 40
    color: Qt.darker(tint, 2.5)

    Rectangle {
        anchors.fill: parent
        anchors.margins: 8
        radius: stage.radius - 8
        border.color: Style.lighten(stage.tint, 0.2)
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.darker(stage.tint, 1.3) }
            GradientStop { position: 0.75; color: stage.color }
        }
    }
    Item {
        anchors.fill: parent
        anchors.margins: 11
        clip: true

        Rays { x: (parent.width - size) / 2; y: wheel.y - 11 + (wheel.height - size) / 2; size: 760; opacity: 0.4 }
    }
    PrizeWheel { id: wheel; anchors.horizontalCenter: parent.horizontalCenter; y: 82 }
    Sparkles { anchors.centerIn: wheel; width: 500; height: 600; count: 7; size: 34 }
    Ribbon {
        id: ribbon

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.top
        color: Style.orange
    }
    Item {
        id: controls

        x: 34
        y: wheel.y + wheel.height + 62
        width: stage.width - 2 * x
        height: stage.controlsHeight
    }
}
