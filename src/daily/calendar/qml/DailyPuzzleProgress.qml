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

    // Placed by the exposer: the bar's fill and each marker's distance from the bar's start.
    property real barScale: 0
    property var positions: []
    property real scaleBefore: 0
    property real scaleAfter: 0
    // A marker's count is set in a box this wide, which stays whole inside the bar.
    readonly property real markerLabelWidth: 44
    readonly property real barWidth: bar.width

    height: 188

    Ribbon { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; anchors.verticalCenter: parent.top; textSize: Style.textLarge }
    ProgressBar {
        id: bar

        objectName: "DailyPuzzleMenu/ProgressBar"
        x: 28
        y: 114
        width: track.width - 2 * x
        height: 32
        text: Texts.get("Daily_Puzzle_Grids_Solved") + "  " + Math.round(track.grids) + " / " + track.finalGift
        fillColor: Style.orange
        value: track.barScale

        Repeater {
            model: track.gifts

            Item {
                id: marker

                required property int index
                required property int modelData
                readonly property bool given: modelData <= track.givenUpTo
                readonly property bool last: index === track.gifts.length - 1

                objectName: "DailyPuzzleMenu/Gift" + modelData
                x: track.positions[index] ?? 0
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
                Label { id: count; objectName: marker.objectName + "/Count"; x: -width / 2; y: 22; width: track.markerLabelWidth; text: marker.modelData; color: marker.given ? Style.go : Style.inkSoft }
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
        Track { target: track; property: "barScale"; keys: [[0, track.scaleBefore], [0.7, track.scaleBefore], [1.2, track.scaleAfter]] }
        Track { target: sparks; property: "progress"; keys: [[0, 0], [0.7, 0], [1.3, 1, "Linear"]] }
    }
}
