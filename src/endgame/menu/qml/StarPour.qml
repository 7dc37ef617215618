import QtQuick
import Letterfield

// Stars fly from `source` into both bars, which fill as they land, and to the leaderboard button.
Timeline {
    id: pour

    required property Item page
    required property Item source
    // The stars fan out towards these on their way.
    required property Item giftBend
    required property Item themeBend
    required property StarBar gifts
    required property StarBar themes
    required property Item leaderboard

    property alias giftFlight: giftFlight
    property alias themeFlight: themeFlight
    property alias leaderboardFlight: leaderboardFlight

    component Stars: FlightClip {
        duration: 1.3
        icon: "star"
        pieceSize: 56
        dispersion: 90
    }

    Stars { id: giftFlight; stage: pour.page; startPoint: pour.source; middlePoint: pour.giftBend; endPoint: pour.gifts.tip }
    Track { target: pour.gifts; property: "poured"; keys: [[0.55, 0], [1.3, 1, "Linear"], [1.6, 1]] }
    TrackGroup {
        name: "Theme"

        Stars { id: themeFlight; start: 0.15; stage: pour.page; startPoint: pour.source; middlePoint: pour.themeBend; endPoint: pour.themes.tip }
        Track { target: pour.themes; property: "poured"; keys: [[0.7, 0], [1.45, 1, "Linear"]] }
    }
    Stars { id: leaderboardFlight; name: "Leaderboard"; stage: pour.page; startPoint: pour.source; middlePoint: pour.themeBend; endPoint: pour.leaderboard }
}
