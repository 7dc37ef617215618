/*
 * Turns a list's signed over-drag into the stretch of one of two bars, bounded by a sigmoid and
 * played as a swell, a hold and an ebb.
 */
#include "ui/lists/over_drag_bars.h"

#include <cmath>

namespace tessary::ui {
namespace {

void Swell(const Node& bar, double amount) {
    constexpr double SwellSeconds = 0.05;
    constexpr double HoldSeconds = 0.2;
    constexpr double EbbSeconds = 1;

    // A list at rest reports no pull in every frame.
    if (amount == 0 && bar.Get("stretch").AsNumber() == 0) return;
    // A new pull replaces the running sequence, which would otherwise go on writing the same
    // property.
    bar.KillTweens();
    Sequence()
        .Append(bar.NumberTo("stretch", amount, SwellSeconds))
        .AppendInterval(HoldSeconds)
        .Append(bar.NumberTo("stretch", 0, EbbSeconds))
        .SetTarget(bar.Id());
}

}  // namespace

// For example, 1 gives (0.731 - 0.5) * 2, about 0.46.
double SigmoidReplaced(double x) {
    return (1 / (1 + std::exp(-x)) - 0.5) * 2;
}

// Zero reaches both bars, so either one that is still stretched goes back.
void OverDragBars::Stretch(double overDrag) const {
    if (overDrag >= 0) Swell(Top, SigmoidReplaced(Sensitivity * overDrag));
    if (overDrag <= 0) Swell(Bottom, SigmoidReplaced(-Sensitivity * overDrag));
}

}  // namespace tessary::ui
