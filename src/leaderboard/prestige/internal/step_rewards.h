#pragma once

#include <optional>

#include "economy/currencies/currencies.h"
#include "economy/reveal/animation_rewards.h"
#include "leaderboard/prestige/season_rewards.h"
#include "levels/config/config_values.h"
#include "meta/collections/avatars.h"
#include "platform/random.h"

namespace tessary::leaderboard {

/// Draws and grants the reward of a prestige step. A step always pays: coins stand in for what cannot be granted.
class StepRewards {
public:
    /// Empty for a number of fragments that the overlay cannot show.
    using Reveal = std::optional<economy::AnimationRewardConfig>;

    Reveal Grant(const LeaderboardSeasonRewardsStepConfiguration& step, bool isLastStep);

    /// A roll on the boundary of two weights goes to the earlier one.
    static economy::Rewardable WeightedDraw(const std::vector<economy::RewardableProbability>& candidates,
                                            IRandom& random);

private:
    bool CanStillBeGranted(const economy::RewardableProbability& line) const;
    Reveal GainReward(const economy::Rewardable& reward);

    Inject<economy::ICurrenciesBalanceController> balances;
    Inject<meta::AvatarFragmentDrawService> avatars;
    Inject<levels::IConfigValuesService> config;
    Inject<IRandom> random;
};

}  // namespace tessary::leaderboard
