#pragma once

#include "economy/currencies/currencies.h"
#include "economy/reveal/internal/reveal_plan.h"
#include "platform/engine/timeline.h"

namespace tessary::economy {

/// The moment of the coins' signal, "PlayCoinsAnimation", in a box's opening; the lowest number when it has none.
/// Each root group that holds cues is a track whose first signal alone counts, and a later track overrides an
/// earlier one.
double FindCoinStartOffset(const Timeline& opening);

/// The `RewardOverlay`.
class AnimationRewardsExposer : public SceneComponent {
public:
    /// Dresses the stage, with nothing of it showing yet.
    void Prepare(const RevealPlan& plan) const;
    void ResetAllRewardsAnimations() const;
    /// Seconds after the opening starts at which the coins come out.
    double CoinStartOffset() const { return FindCoinStartOffset(OpenBundleTimeline); }
    /// What flies the prizes of this plan.
    const Timeline& RewardsTimelineOf(const RevealPlan& plan) const;

    Group GrayBack = Find("backdrop");
    Node Ribbon = Find("ribbon");
    Node Buttons = Find("buttons");

    // Every reveal is made of these: a gift box is a bundle of one, and a bare prize leaves out the box.
    Timeline OpenBundleTimeline = Find("opening");
    Timeline CoinsRewardBundleTimeline = Find("coinsFlight");
    /// The prizes that are not a bundle's: one, or the avatars, which fly together.
    Timeline RewardsBundleTimeline = Find("prizesFlight");
    Timeline OneRewardBundleTimeline = Find("oneRewardFlight");
    Timeline TwoRewardsBundleTimeline = Find("twoRewardsFlight");
    Timeline ThreeRewardsBundleTimeline = Find("threeRewardsFlight");
    Timeline CloseBundleTimeline = Find("closing");

private:
    Value Describe(const RevealPrize& prize) const;
    /// Puts a bundle's prize at its start point and aims its flight at its button.
    void ResetPositionsAndRewardAmount(size_t slot, RevealPrize& prize) const;

    Inject<ICurrenciesCurrentValueController> currencies;
};

}  // namespace tessary::economy
