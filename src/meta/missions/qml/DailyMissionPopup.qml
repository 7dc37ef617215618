import QtQuick
import Letterfield

// The daily mission on a card of its own, under the title of this `key`.
PopupFrame {
    property alias key: missionCard.key
    property alias mascot: mascot.name

    card: missionCard

    Rays { anchors.centerIn: mascot; size: 340; opacity: 0.5 }
    Icon {
        id: mascot

        anchors { horizontalCenter: missionCard.horizontalCenter; bottom: missionCard.top; bottomMargin: 16 }
        name: "mascot"
        size: 170
    }
    PopupCard {
        id: missionCard

        anchors.verticalCenterOffset: 30

        MissionView {}
    }
}
