#pragma once

#include <optional>
#include <vector>

#include "economy/rewards/rewardables.h"
#include "framework/core/result.h"
#include "platform/container/inject.h"
#include "platform/engine/services.h"

namespace tessary::leaderboard {

struct LeaderboardSeasonRewardsStepConfiguration {
    /// In prestige points.
    int Goal = 0;
    /// One of them is drawn. `Reward` is null for a kind that the game does not know.
    std::vector<economy::RewardableProbability> Rewards;
};

struct LeaderboardSingleSeasonRewardsConfiguration {
    /// The number of periods in the seasons that it serves.
    int WeekCount = 0;
    std::vector<LeaderboardSeasonRewardsStepConfiguration> Steps;

    /// 0 without steps.
    int MaxGoal() const;
};

/// The prestige steps of each kind of season, read once when first asked for.
class LeaderboardConfigurationsController {
public:
    /// A period ends on each Sunday and Thursday, so a month has eight or nine.
    static int CountPeriods(DateTime month);

    Result<LeaderboardSingleSeasonRewardsConfiguration, Exception> GetSeasonRewardsConfiguration(DateTime month);

private:
    using LeaderboardSeasonRewardsConfigurations = std::vector<LeaderboardSingleSeasonRewardsConfiguration>;

    LeaderboardSeasonRewardsConfigurations LoadConfig() const;

    std::optional<Result<LeaderboardSeasonRewardsConfigurations, Exception>> configurationResult;
    Inject<IAssets> assets;
    Inject<economy::IRewardablesController> rewardablesController;
};

}  // namespace tessary::leaderboard
