#pragma once

#include <vector>

#include "framework/core/controller.h"
#include "platform/engine/node.h"

namespace tessary::ui {

/// The tutorials' hand; its position is that of its finger tip. The caller nests or keeps the sequences.
class ForegroundBasicHandAnimatorController : public AbstractController {
public:
    /// Transparent and hidden.
    void Reset() const;
    void ActivateHand(bool active) const { hand->SetActive(active); }
    void SetAlpha(double alpha) const { hand->SetAlpha(alpha); }
    void SetPosition(Vec2 world) const { hand->SetPosition(world); }
    void SetPositionRelativeToContext(const Node& target) const { SetPosition(target.WorldRect().Center()); }

    Tween Fade(bool fadeIn, double duration) const;
    Tween PressAnimation(double startScale, double endScale, double tapDuration) const;
    /// A press and its release.
    Tween TapAnimation(double startScale, double endScale, double tapDuration) const;
    Tween FadedTapAnimation(double tapDuration, double fadeDuration) const;
    Tween FadedTapAnimation(double startScale, double endScale, double tapDuration, double fadeDuration) const;
    /// From target to target, holding on each that it reaches.
    Tween MoveAnimation(const std::vector<Node>& targets, double moveDuration, double holdDuration) const;

private:
    void InitializeController() override { Reset(); }

    Inject<Node> hand{"Foreground/Hand"};
};

}  // namespace tessary::ui
