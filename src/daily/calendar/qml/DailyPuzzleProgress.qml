import QtQuick
import Letterfield

// The month's name, and its bar of grids with a gift at each threshold (DailyPuzzleProgressExposer).
Card {
    id: track

    property alias title: ribbon.text
    property real grids: 0
    property int finalGift: 1
    property var gifts: []
    property int givenUpTo: 0

    property alias gridCompleted: gridCompleted
    property alias flight: flight
    property Item flightStage
    property real gridsBefore: 0
    property real gridsAfter: 0
    // The threshold whose marker is being opened.
    property int openingGift: 0
    property real openingScale: 1

    // The last marker stands this far inside the bar's end, which only the last gift fills.
    readonly property real margin: 18

    function positionOf(count: real): real {
        return (bar.width - margin) * Math.min(1, count / finalGift)
    }

    height: 188

    Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; anchors.verticalCenter: parent.top; textSize: Style.textLarge }
    ProgressBar {
        id: bar

        x: 28
        y: 108
        width: track.width - 2 * x
        height: 22
        fillColor: Style.orange
        value: track.grids >= track.finalGift ? 1 : track.positionOf(track.grids) / width

        Repeater {
            model: track.gifts

            Item {
                id: marker

                required property int index
                required property int modelData
                readonly property bool given: modelData <= track.givenUpTo
                readonly property bool last: index === track.gifts.length - 1

                x: Math.max(track.margin, track.positionOf(modelData))
                y: bar.height / 2
                scale: modelData === track.openingGift ? track.openingScale : 1

                Icon {
                    x: -size / 2
                    y: -size - 19
                    size: marker.last ? 64 : 50
                    name: marker.given ? "gift-open" : marker.last ? "gift-gold" : ["gift", "gift-blue", "gift-purple"][marker.index % 3]
                    opacity: marker.given ? 0.55 : 1
                }
                Badge { anchors.centerIn: parent; height: 32; width: 38; text: marker.modelData; color: marker.given ? Style.go : Style.inkSoft }
            }
        }
        Burst { id: sparks; x: bar.tip.x; y: bar.tip.y; icon: "sparkle"; count: 8; radius: 70; fall: 0; duration: 700 }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 146
        spacing: 10

        Label { height: 30; key: "Daily_Puzzle_Grids_Solved"; color: Style.inkSoft }
        Label { height: 30; text: Math.round(track.grids) + " / " + track.finalGift }
    }

    Timeline {
        id: gridCompleted

        TrackGroup {
            name: "Flight"

            Cue { at: 0; sound: "whoosh" }
            FlightClip { id: flight; duration: 0.9; count: 5; icon: "star"; pieceSize: 44; stage: track.flightStage; endPoint: bar.tip }
        }
        Cue { at: 0.7; sound: "star" }
        Track { target: track; property: "grids"; keys: [[0, track.gridsBefore], [0.7, track.gridsBefore], [1.2, track.gridsAfter]] }
        Track { target: sparks; property: "progress"; keys: [[0, 0], [0.7, 0], [1.3, 1, "Linear"]] }
    }
}
