import QtQuick
import Letterfield

// Where the moons of a found word fly to the rewards icon.
Item {
    property Component crescentMoonTemplate: Item {
        id: flier

        // From 0 on its letter to 1 at the icon.
        property real flight: 0

        onFlightChanged: if (flight === 1) Audio.play("star")

        Icon {
            anchors.centerIn: parent
            name: "moon"
            size: 64
            scale: flier.width / size * (1 + 1.1 * Math.sin(Math.PI * flier.flight))
            rotation: -30 * Math.sin(Math.PI * flier.flight)
        }
    }

    objectName: "InGame/WidthFirstCanvas/HeaderRoot/PauseRoot/MissionCrescentMoonsContainer"
    anchors.fill: parent
}
