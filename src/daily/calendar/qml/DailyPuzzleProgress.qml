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

    // The least fill is a disc, so the scale starts where that ends.
    function positionOf(count: real): real {
        return count > 0 ? bar.height + (bar.width - bar.height - margin) * Math.min(1, count / finalGift) : 0
    }

    height: 188

    Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; anchors.verticalCenter: parent.top; textSize: Style.textLarge }
    ProgressBar {
        id: bar

        x: 28
        y: 114
        width: track.width - 2 * x
        height: 32
        text: Texts.get("Daily_Puzzle_Grids_Solved") + "  " + Math.round(track.grids) + " / " + track.finalGift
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

                x: track.positionOf(modelData)
                y: bar.height / 2
                scale: modelData === track.openingGift ? track.openingScale : 1

                Icon {
                    x: -size / 2
                    y: -size - 22
                    size: marker.last ? 64 : 50
                    name: marker.given ? "gift-open" : marker.last ? "gift-gold" : ["gift", "gift-blue", "gift-purple"][marker.index % 3]
                    opacity: marker.given ? 0.7 : 1
                }
                Rectangle { x: -width / 2; y: 16; width: 3; height: 7; radius: 1.5; color: count.color }
                Label { id: count; x: -width / 2; y: 22; text: marker.modelData; color: marker.given ? Style.go : Style.inkSoft }
                Badge {
                    x: 4
                    y: -46
                    width: 24
                    height: width
                    visible: marker.given
                    color: Style.go

                    Glyph { anchors.centerIn: parent; name: "check"; size: 17; color: Style.white }
                }
            }
        }
        Burst { id: sparks; x: bar.tip.x; y: bar.tip.y; icon: "sparkle"; count: 8; radius: 70; fall: 0; duration: 700 }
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
