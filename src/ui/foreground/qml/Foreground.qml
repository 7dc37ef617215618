import QtQuick
import Letterfield

// What lies above every menu and popup. Its children lie above the tutorials' dimming and below the hand.
Item {
    id: foreground

    default property alias content: tutorialLayer.data

    objectName: "Foreground/Canvas"
    anchors.fill: parent

    component MessageZone: Item {
        property real at

        x: (parent.width - width) / 2
        y: parent.height * at - height / 2
        width: Style.contentWidth
        height: 220
    }

    SafeZone {
        ShopIcon {
            id: shopIcon

            objectName: "ForegroundMenu/ShopButton"
            x: parent.width - width - Style.margin + 4
            y: Style.margin + 3
        }
        CoinPill {
            id: starCounter

            objectName: "Foreground/StarCounter"
            x: shopIcon.x - width - Style.gap
            y: shopIcon.y
            visible: opacity > 0
            opacity: 0
            icon: "star"

            Timeline {
                objectName: "HeaderStarsAppearTimeline"

                Track { target: starCounter; property: "opacity"; keys: [[0, 0], [0.2, 1]] }
            }
            Timeline {
                objectName: "HeaderStarsDisappearTimeline"

                Track { target: starCounter; property: "opacity"; keys: [[0, 1], [0.2, 0]] }
            }
        }
        MessageZone { objectName: "ControllableMessageZoneTarget_Top"; at: 0.27 }
        MessageZone { objectName: "ControllableMessageZoneTarget_Middle"; at: 0.5 }
        MessageZone { objectName: "ControllableMessageZoneTarget_Bottom"; at: 0.75 }
    }

    // The grey only follows the items that block the taps, so it can fade out after they are gone.
    Rectangle {
        anchors.fill: parent
        visible: opacity > 0
        opacity: grey.visible ? 1 : 0
        color: Style.scrim

        Behavior on opacity { NumberAnimation { duration: Style.smooth } }
    }
    Scrim { id: grey; objectName: "Foreground/WidthFirstCanvas/GreyBackgroundRoot"; visible: false; color: "transparent" }

    Dimming { source: greyZone; cutOuts: greyZone.cutOuts }
    GreyZone { id: greyZone; objectName: "Foreground/Controllable/GreyZone" }

    Item {
        id: tutorialLayer

        objectName: "Foreground/TutorialLayer"
        anchors.fill: parent
    }
    // Tutorials are few once the first levels are past.
    OnDemand {
        names: ["Foreground/MessageBox/"]

        TutorialBox { objectName: "Foreground/MessageBox" }
    }

    Item {
        objectName: "Foreground/Hand"
        visible: false

        Icon {
            // The finger tip is this item's origin.
            x: -size * 48 / 128
            y: -size * 8 / 128
            name: "hand"
            size: 112
        }
    }

    Scrim {
        objectName: "Foreground/WidthFirstCanvas/SpinnerGreyBackgroundRoot"
        visible: false
        opacity: 0
    }

    Spinner {
        objectName: "Foreground/WidthFirstCanvas/SpinnerRoot"
        anchors.centerIn: parent
        visible: false
        opacity: 0
        size: 96
    }

    SafeZoneMargins {}
    ShaderClockFeed {}
}
