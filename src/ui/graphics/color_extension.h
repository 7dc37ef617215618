#pragma once

#include <cmath>
#include <cstdint>

#include "platform/geometry.h"

namespace tessary::ui::ColorExtension {

/// Ignores alpha.
inline bool IsSameColor(Color source, Color compare, double precision = 0.01) {
    return std::abs(source.R - compare.R) < precision && std::abs(source.G - compare.G) < precision &&
           std::abs(source.B - compare.B) < precision;
}

inline bool IsSameColorAndAlpha(Color source, Color compare, double precision = 0.01) {
    return IsSameColor(source, compare, precision) && std::abs(source.A - compare.A) < precision;
}

/// One byte a channel, as pictures store it.
struct Color32 {
    uint8_t R = 0, G = 0, B = 0, A = 0;
    bool operator==(const Color32&) const = default;
};

/// The alpha is cut, not rounded, to its byte. `Color` has its own `WithAlpha`.
constexpr Color32 GetColorWithCustomAlpha(Color32 color, double alpha) {
    return {color.R, color.G, color.B, static_cast<uint8_t>(static_cast<int>(alpha * 255))};
}

}  // namespace tessary::ui::ColorExtension
