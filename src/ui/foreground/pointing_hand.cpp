/*
 * Builds the tutorial hand's tweens from small parts: a tap is a press played forth and back, and
 * a faded tap adds two fades. None of them activates the hand, so after Reset a caller must do
 * that to make them visible.
 */
#include "ui/foreground/pointing_hand.h"

namespace tessary::ui {
namespace {

constexpr double RaisedScale = 1.3;

}  // namespace

void ForegroundBasicHandAnimatorController::Reset() const {
    SetAlpha(0);
    ActivateHand(false);
}

Tween ForegroundBasicHandAnimatorController::Fade(bool fadeIn, double duration) const {
    return Sequence().Append(hand->FadeTo(fadeIn ? 1 : 0, duration));
}

Tween ForegroundBasicHandAnimatorController::PressAnimation(double startScale, double endScale,
                                                            double tapDuration) const {
    // Captures the node and not the controller, so the tween doesn't reach back into this object.
    const auto resize = [hand = *hand](double scale) { hand.SetScale(scale); };
    return Sequence().Append(Tween::FromTo(startScale, endScale, tapDuration, resize));
}

Tween ForegroundBasicHandAnimatorController::TapAnimation(double startScale, double endScale,
                                                          double tapDuration) const {
    // The second loop runs backwards: a tap of 0.6 takes 0.3 to the end scale and 0.3 back.
    return Sequence().Append(PressAnimation(startScale, endScale, tapDuration / 2).SetLoops(2, LoopType::Yoyo));
}

Tween ForegroundBasicHandAnimatorController::FadedTapAnimation(double tapDuration, double fadeDuration) const {
    return FadedTapAnimation(RaisedScale, 1, tapDuration, fadeDuration);
}

Tween ForegroundBasicHandAnimatorController::FadedTapAnimation(double startScale, double endScale, double tapDuration,
                                                               double fadeDuration) const {
    // With a tap of 1 and fades of 0.2, the fade-out starts at 0.8 and ends with the tap. With a
    // tap of 0.3 it waits for the fade-in, starts at 0.2 and ends at 0.4.
    return TapAnimation(startScale, endScale, tapDuration)
        .Insert(0, Fade(true, fadeDuration))
        .Insert(std::max(fadeDuration, tapDuration - fadeDuration), Fade(false, fadeDuration));
}

Tween ForegroundBasicHandAnimatorController::MoveAnimation(const std::vector<Node>& targets, double moveDuration,
                                                           double holdDuration) const {
    const auto move = [hand = *hand](Vec2 position) { hand.SetPosition(position); };
    const Tween sequence = Sequence();
    // Fewer than two targets give an empty sequence.
    for (size_t i = 1; i < targets.size(); ++i) {
        // Each step begins on its element, whatever the hand did before; built in turn, they leave it on the last
        // element but one.
        const Vec2 from = targets[i - 1].WorldRect().Center();
        move(from);
        // Both ends are read while building, so a target that moves later isn't followed.
        sequence.Append(Tween::FromTo(from, targets[i].WorldRect().Center(), moveDuration, move));
        sequence.AppendInterval(holdDuration);
    }
    return sequence;
}

}  // namespace tessary::ui
