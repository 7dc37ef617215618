import QtQuick
import Letterfield

// Carries `main` from one item's centre to another's (ElemTranslationConfig). Different curves per axis bend its path.
//   TranslationClip { start: 0.2; duration: 0.6; main: gift; startPoint: bar; endPoint: stage; yCurve: "InQuad" }
Clip {
    property Item main
    property Item startPoint
    property Item endPoint
    // Each curve is the name of an ease, or keys.
    property var xCurve: "InOutQuad"
    property var yCurve: xCurve
    // Without keys the opacity is left alone.
    property var alphaCurve: []
    // Whether leaving the clip past its end, or stopping the timeline, puts `main` again where the clip says at that
    // moment, following ends that moved meanwhile (an element carried across screens). Off, it stays where the last
    // frame left it.
    property bool settles: true

    Scene.script: "ElemTranslationConfig"
}
