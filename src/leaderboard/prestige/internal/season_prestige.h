#pragma once

#include <vector>

#include "leaderboard/prestige/internal/prestige_progress_exposer.h"
#include "leaderboard/prestige/internal/step_rewards.h"
#include "leaderboard/prestige/prestige_gauge.h"
#include "platform/storage/preference_store.h"

namespace tessary::leaderboard {

/// The season that the player's prestige points belong to, for each language; -1 before the first.
class LeaderboardLastSeenSeasonService {
public:
    int LastSeenPeriodId() const { return PreferenceStore::GetInt(Key(), -1); }
    void SetLastSeenPeriodId(int id) const { PrefsHelper::SetAndSaveInt(Key(), id); }

private:
    std::string Key() const { return "LastSeenSeasonId_" + localization->GetLanguage(); }

    Inject<framework::ILocalizationManager> localization;
};

struct LocalRewardInfo {
    int Index = 0;
    int Goal = 0;
    StepRewards::Reveal Reveal;
};

/// The prestige of the season on screen: its bar, its points and the rewards of its steps.
class SeasonPrestige final : public ILeaderboardCurrentPrestigePointsMaxGaugeProvider {
public:
    /// 0 while no season is on screen.
    int GetMaxGauge() const override { return configuration.MaxGoal(); }
    int Points() const { return currentValues->Balance(economy::CurrencyType::PrestigePoints); }

    /// The points start again from zero if the player last saw another season. Throws when it has no reward steps.
    Task<> InitLeaderboardPrestigePointResult(int seasonId, DateTime startDate, DateTime endDate,
                                              CancellationToken token);
    void Hide();

    /// Adds the points, and grants the reward of each step that they reach.
    std::vector<LocalRewardInfo> Earn(int points);
    /// Fills the bar from step to step, revealing what each paid.
    Task<> Celebrate(std::vector<LocalRewardInfo> steps, CancellationToken token);

private:
    Task<> ResetPrestigeAndAreaIfNeeded(int seasonId, CancellationToken token);
    void ResetPrestigePoint();

    LeaderboardSingleSeasonRewardsConfiguration configuration;
    LeaderboardLastSeenSeasonService lastSeen;
    StepRewards stepRewards;

    Inject<LeaderboardSeasonPrestigePointsProgressExposer> bar{"LeaderboardMenu/LeaderboardSeasonPrestigePoint"};
    Inject<LeaderboardConfigurationsController> configurations;
    Inject<economy::ICurrenciesBalanceController> balances;
    Inject<economy::ICurrenciesCurrentValueController> currentValues;
    Inject<economy::IAnimationRewardsController> reveals;
};

}  // namespace tessary::leaderboard
