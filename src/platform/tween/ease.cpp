/*
 * Bends a progress from 0 to 1 by an ease, and reads values off keyed curves. Only the in form of
 * each family has a formula; the out and in-out forms mirror it. A curve blends between the two
 * keys around a time with the ease of the later one.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/geometry.h"

namespace tessary {
namespace {

// Since 7.5625 is 2.75 squared, the first arc reaches 1 at t = 1 / 2.75. Each later arc dips to
// its floor between two touches of 1.
double BounceOut(double t) {
    const auto arc = [t](double centre, double floor) { return 7.5625 * std::pow(t - centre / 2.75, 2) + floor; };
    if (t < 1 / 2.75) return arc(0, 0);
    if (t < 2 / 2.75) return arc(1.5, 0.75);
    return t < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

double EaseIn(Ease family, double t) {
    using std::numbers::pi;
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return std::pow(t, 3);
        case Ease::InQuart: return std::pow(t, 4);
        case Ease::InQuint: return std::pow(t, 5);
        case Ease::InExpo: return std::exp2(10 * t - 10);
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::InBack: return t * t * (2.70158 * t - 1.70158);
        case Ease::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75) * 2 * pi / 3);
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        default: return t;
    }
}

}  // namespace

double Evaluate(Ease ease, double t) {
    // Answers the ends exactly; the `InExpo` formula, for one, would give 2^-10 at 0.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
    if (ease == Ease::Step) return 0;
    // Relies on the order of the enumeration: `OutQuad` is 4, so its form is 1 and its family 3,
    // `InQuad`.
    const int form = static_cast<int>(ease) % 3;
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return EaseIn(family, t);
    if (form == 1) return 1 - EaseIn(family, 1 - t);
    return t < 0.5 ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
}

double Curve::operator()(double time) const {
    if (Keys.empty()) return 0;
    // Finds the first key after `time`, so the keys must be sorted. The divisor below is then
    // above zero even if two keys share a time.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin()) return next->Value;
    const Key& previous = *std::prev(next);
    if (next == Keys.end()) return previous.Value;
    return Lerp(previous.Value, next->Value,
                Evaluate(next->Approach, (time - previous.Time) / (next->Time - previous.Time)));
}

}  // namespace tessary
