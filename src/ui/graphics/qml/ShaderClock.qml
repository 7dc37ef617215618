pragma Singleton
import QtQuick

// What shader effects animate by: seconds since the start on the unscaled clock, which runs on while the game is
// slowed or paused. The foreground feeds it.
//   ShaderEffect { property real time: ShaderClock.unscaledTime; fragmentShader: "shimmer.frag.qsb" }
QtObject {
    property real unscaledTime: 0
}
