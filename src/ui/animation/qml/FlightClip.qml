import QtQuick
import Letterfield

// Flies `count` copies of `piece`, made under `stage`, from one item to another (PopulateAndTranslateConfig).
//   FlightClip { objectName: "EndGame/Stars"; duration: 1.2; stage: overlay; startPoint: star; endPoint: bar.tip; icon: "star" }
Clip {
    id: flight

    property int count: 8
    property string icon: "coin"
    property real pieceSize: 52
    property Component piece: Icon { name: flight.icon; size: flight.pieceSize }
    property Item stage
    property Item startPoint
    property Item endPoint
    // The stagger: at 0 all copies move together, at 1 one after another.
    property real delta: 0.1

    // A curved flight gives each copy its own bend: up to `dispersion` units from `middlePoint`, or, without one,
    // within that fraction of the box between the two ends.
    property bool curved: true
    property Item middlePoint
    property real dispersion: middlePoint ? 140 : 1
    // Offsets from a straight flight, in canvas units.
    property var xCurve: []
    property var yCurve: []

    // Each curve is the name of an ease, or keys.
    property var moveCurve: "InOutSine"
    property var scaleCurve: [[0, 0.5], [0.25, 1.15, "OutQuad"], [1, 0.75]]
    property var alphaCurve: [[0, 0], [0.08, 1], [0.94, 1], [1, 0]]
    // Whether the copies are made when the clip starts and go when it ends, rather than with the timeline.
    property bool lazyInstantiate: true
    property bool immediateDestroy: true

    // Once per copy.
    signal arrived()

    Scene.script: "PopulateAndTranslateConfig"
}
