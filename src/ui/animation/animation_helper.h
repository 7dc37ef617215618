#pragma once

#include "platform/engine/node.h"

namespace tessary::ui {

/// Endless wiggles that ask for attention. Killing one leaves the item upright and at its own size.
namespace AnimationHelper {

Tween ShakeTransform(const Node& node, double duration, double delay, double shakeAngle);
Tween ShakeAndPunchTransform(const Node& node, double duration, double delay, double shakeAngle, double punchScale);

}  // namespace AnimationHelper

}  // namespace tessary::ui
