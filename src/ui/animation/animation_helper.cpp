#include "ui/animation/animation_helper.h"

namespace tessary::ui {
namespace {

Tween Shake(const Node& node, double duration, double shakeAngle) {
    const auto upright = [node] {
        node.SetRotation(0);
        node.SetScale(1);
    };
    const Tween sequence = Sequence().OnStart(upright).OnKill(upright);
    for (const double side : {-1, 0, 1, 0, -1, 0}) {
        sequence.Append(node.RotateTo(side * shakeAngle, duration / 4).SetEase(Ease::Linear));
    }
    return sequence;
}

}  // namespace

Tween AnimationHelper::ShakeTransform(const Node& node, double duration, double delay, double shakeAngle) {
    return Shake(node, duration, shakeAngle).SetDelay(delay).SetLoops(-1);
}

Tween AnimationHelper::ShakeAndPunchTransform(const Node& node, double duration, double delay, double shakeAngle,
                                              double punchScale) {
    const Tween punch = node.PunchScale(punchScale, duration / 2, 1);
    return Shake(node, duration, shakeAngle).Insert(0, punch).SetDelay(delay).SetLoops(-1);
}

}  // namespace tessary::ui
