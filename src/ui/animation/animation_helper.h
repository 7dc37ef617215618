#pragma once

#include "platform/engine/timeline.h"

namespace tessary::ui {

/// Endless wiggles that ask for attention. Killing one leaves the item upright and at its own size.
namespace AnimationHelper {

Tween ShakeTransform(const Node& node, double duration, double delay, double shakeAngle);
Tween ShakeAndPunchTransform(const Node& node, double duration, double delay, double shakeAngle, double punchScale);

}  // namespace AnimationHelper

/// Plays from the start, and emits once when the timeline stops.
Observable<> PlayThenWhilePlayingAsObservable(const Timeline& timeline);
/// Plays from the start, and emits once after that fraction of the timeline's duration.
Observable<> PlayThenAtProgressAsObservable(const Timeline& timeline, double normalizedProgress);

}  // namespace tessary::ui
