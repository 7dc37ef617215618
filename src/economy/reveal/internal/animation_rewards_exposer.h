#pragma once

#include "economy/reveal/internal/reveal_planner.h"
#include "platform/engine/timeline.h"

namespace tessary::economy {

/// The `RewardOverlay`.
class AnimationRewardsExposer : public SceneComponent {
public:
    /// Dresses the stage, with nothing of it showing yet.
    void Prepare(const RevealPlan& plan) const;
    void Reset() const;

    Group GrayBack = Find("backdrop");
    Node Ribbon = Find("ribbon");
    Node Buttons = Find("buttons");
    Timeline Opening = Find("opening");
    Timeline CoinsFlight = Find("coinsFlight");
    Timeline PrizesFlight = Find("prizesFlight");
    Timeline Closing = Find("closing");

private:
    Value Describe(const RevealPrize& prize) const;

    Inject<ICurrenciesCurrentValueController> currencies;
};

}  // namespace tessary::economy
