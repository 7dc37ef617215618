#pragma once

#include <cmath>

#include "platform/geometry.h"

namespace tessary::ui {

/// Ignores alpha.
inline bool IsSameColor(Color source, Color compare, double precision = 0.01) {
    return std::abs(source.R - compare.R) < precision && std::abs(source.G - compare.G) < precision &&
           std::abs(source.B - compare.B) < precision;
}

inline bool IsSameColorAndAlpha(Color source, Color compare, double precision = 0.01) {
    return IsSameColor(source, compare, precision) && std::abs(source.A - compare.A) < precision;
}

}  // namespace tessary::ui
