import QtQuick
import Letterfield

// Keeps the `running` of an effect on for the span of the clip.
//   ParticlesClip { start: 0.4; duration: 1.4; effect: confetti }
Clip {
    property Item effect

    Scene.script: "ParticleSystemPlayStopCustomControlBehaviour"
}
