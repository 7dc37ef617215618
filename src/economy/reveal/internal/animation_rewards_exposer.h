#pragma once

#include "economy/currencies/currencies.h"
#include "economy/reveal/internal/reveal_plan.h"
#include "platform/engine/timeline.h"

namespace tessary::economy {

/// The `RewardOverlay`.
class AnimationRewardsExposer : public SceneComponent {
public:
    /// Dresses the stage, with nothing of it showing yet.
    void Prepare(const RevealPlan& plan) const;
    void ResetAllRewardsAnimations() const;
    /// Seconds after the opening starts at which the coins come out.
    double CoinStartOffset() const;

    Group GrayBack = Find("backdrop");
    Node Ribbon = Find("ribbon");
    Node Buttons = Find("buttons");

    // Every reveal is made of these: a gift box is a bundle of one, and a bare prize leaves out the box.
    Timeline OpenBundleTimeline = Find("opening");
    Timeline CoinsRewardBundleTimeline = Find("coinsFlight");
    Timeline RewardsBundleTimeline = Find("prizesFlight");
    Timeline CloseBundleTimeline = Find("closing");

private:
    Value Describe(const RevealPrize& prize) const;

    Inject<ICurrenciesCurrentValueController> currencies;
};

}  // namespace tessary::economy
