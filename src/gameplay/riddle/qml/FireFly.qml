import QtQuick
import Letterfield

// The firefly that carries the grid's spare letters into the Riddle. It grows with its `charge`, from 0 to 1.
Item {
    id: firefly

    property real charge: 0
    property Component spark: Icon {
        name: "glow"
        size: 64

        Icon { anchors.centerIn: parent; name: "sparkle"; size: 40 }
    }

    objectName: "Riddle/FireFly"
    width: 110
    height: 110

    Item {
        id: body

        objectName: "Riddle/FireFly/Body"
        anchors.fill: parent
        visible: firefly.charge > 0.001
        scale: 0.35 + 0.65 * firefly.charge

        Icon { anchors.centerIn: parent; name: "glow"; size: 190 }
        Icon {
            name: "firefly"
            size: parent.width

            SequentialAnimation on y {
                running: body.visible
                loops: Animation.Infinite

                NumberAnimation { to: -7; duration: 450; easing.type: Easing.InOutSine }
                NumberAnimation { to: 5; duration: 450; easing.type: Easing.InOutSine }
            }
        }
        Sparkles { anchors.fill: parent; anchors.margins: -20; count: 5; size: 24 }
    }
}
