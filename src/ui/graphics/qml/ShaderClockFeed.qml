import QtQuick
import Letterfield

// How the unscaled clock reaches `ShaderClock`. The foreground holds one.
Item {
    property real unscaledTime: 0

    Scene.script: "UnscaledTimeShaderExposer"
    onUnscaledTimeChanged: ShaderClock.unscaledTime = unscaledTime
}
