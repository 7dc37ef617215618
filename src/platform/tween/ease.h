#pragma once

#include <vector>

namespace tessary {

/// Each family has its three forms in a row: in, out, in-out.
enum class Ease {
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Linear,
    /// Holds the start until the very end.
    Step,
};

double Evaluate(Ease ease, double t);

/// A value over time, through keys. It holds its first and last values outside them.
struct Curve {
    struct Key {
        double Time;
        double Value;
        /// How the value gets here from the key before.
        Ease Approach = Ease::InOutSine;
    };

    static Curve Of(Ease ease) { return {{{0, 0}, {1, 1, ease}}}; }
    /// 0 without keys.
    double operator()(double time) const;

    std::vector<Key> Keys;
};

}  // namespace tessary
