import QtQuick
import Letterfield

// The mascot, who holds up what he talks about, and his speech bubble.
Item {
    id: hint

    // The name of a BrainyType.
    property string topic

    property alias unlockText: unlockText
    property alias unlockSubText: unlockSubText
    property alias showBrainy: showBrainy
    property alias hideBrainy: hideBrainy

    readonly property var props: ({
        StarBooster: "triple-star", DailyReward: "wheel", DailyPuzzle: "calendar", LexicalIQ: "brain",
        Profile: "profile", Quiz: "quiz", Leaderboard: "trophy", LeaderboardPeriodActive: "trophy"
    })

    objectName: "EndGameMenu/Brainy"
    width: Style.contentWidth
    height: 88
    visible: false

    Card {
        id: bubble

        x: 122
        y: 6
        width: hint.width - x
        height: 72
        radius: Style.panelRadius
        transformOrigin: Item.Left

        Rectangle { x: -7; y: 27; width: 18; height: 18; radius: 3; rotation: 45; antialiasing: true }
        Label { id: unlockText; x: 16; y: 8; width: parent.width - 2 * x; height: 28; color: Style.blue }
        Label { id: unlockSubText; x: 16; y: 36; width: unlockText.width; height: 26; size: 18 }
    }
    Icon {
        id: mascot

        name: "mascot-happy"
        size: hint.height
        transformOrigin: Item.Bottom

        Icon { x: 62; y: 40; name: hint.props[hint.topic] ?? ""; size: 48; rotation: 10 }
    }

    Timeline {
        id: showBrainy

        Track { target: hint; property: "opacity"; keys: [[0, 1]] }
        Track { target: mascot; property: "scale"; keys: [[0.4, 0], [0.75, 1, "OutBack"]] }
        Track { target: bubble; property: "scale"; keys: [[0.6, 0], [0.9, 1, "OutBack"]] }
    }
    Timeline { id: hideBrainy; Track { target: hint; property: "opacity"; keys: [[0, 1], [0.15, 0]] } }
}
