/*
 * Ties the player's prestige points to the season on screen. Opening a season picks its reward
 * steps, clears the points if the season is new, and builds the bar. Earn then books points and
 * grants rewards at once, while Celebrate only plays back the list that Earn returned. After Hide
 * there are no steps, so Earn still adds points but pays no reward.
 */
#include "leaderboard/prestige/internal/season_prestige.h"

namespace tessary::leaderboard {

using economy::CurrencyType;
using economy::CurrencyUpdateReason;

namespace {

constexpr double FillSeconds = 0.5;

}  // namespace

Task<> SeasonPrestige::InitLeaderboardPrestigePointResult(int seasonId, DateTime startDate, DateTime endDate,
                                                          CancellationToken token) {
    // A season can begin in the last days of the month before its own.
    const DateTime middle = startDate.AddDays((endDate - startDate).TotalDays() / 2).ToLocalTime();
    const auto found = configurations->GetSeasonRewardsConfiguration(middle);
    // Thrown before the points or the last seen season are touched.
    if (found.IsErr()) found.UnsafeGetErr().Rethrow();
    configuration = found.UnsafeUnwrap();

    // Runs while the old marks still stand, as its animation empties the previous bar; the new one
    // is then built from the points that are left.
    co_await ResetPrestigeAndAreaIfNeeded(seasonId, token);
    bar->Reset();
    bar->SetActive(true);
    bar->InitProgress(middle, configuration, Points());
}

Task<> SeasonPrestige::ResetPrestigeAndAreaIfNeeded(int seasonId, CancellationToken token) {
    if (seasonId == lastSeen.LastSeenPeriodId()) co_return;
    ResetPrestigePoint();
    // Stored before the wait, so a cancelled animation cannot make the same season clear the
    // points twice.
    lastSeen.SetLastSeenPeriodId(seasonId);
    if (bar->AlreadyInit()) co_await bar->ResetProgressAnimation(token);
}

void SeasonPrestige::ResetPrestigePoint() {
    balances->TryTransaction(CurrencyType::PrestigePoints, CurrencyUpdateReason::ResetAfterSeasonChange, -Points());
}

void SeasonPrestige::Hide() {
    configuration = {};
    bar->Reset();
    bar->SetActive(false);
}

std::vector<LocalRewardInfo> SeasonPrestige::Earn(int points) {
    const int before = Points();
    balances->TryTransaction(CurrencyType::PrestigePoints, CurrencyUpdateReason::EarnFromLeaderboard, points);

    std::vector<LocalRewardInfo> reached;
    for (int index = 0; index < std::ssize(configuration.Steps); ++index) {
        const LeaderboardSeasonRewardsStepConfiguration& step = configuration.Steps[index];
        // From 90 to 210 points, goals of 100 and 200 pay and 300 does not. A goal equal to the
        // old balance is left out, as it was reached earlier.
        if (before < step.Goal && step.Goal <= Points())
            reached.push_back({index, step.Goal, stepRewards.Grant(step, step.Goal == configuration.MaxGoal())});
    }
    return reached;
}

Task<> SeasonPrestige::Celebrate(std::vector<LocalRewardInfo> steps, CancellationToken token) {
    for (const LocalRewardInfo& step : steps) {
        co_await bar->UpdateProgressAnimation(step.Goal, FillSeconds, token);
        bar->SetGiftRewarded(step.Index, true);
        if (step.Reveal) co_await reveals->WaitForRewardAnimation(*step.Reveal, token);
    }
    // From the last goal on, the bar is already full. With that goal at 500 and 510 points,
    // another animation would count back from 530.
    if (Points() < configuration.MaxGoal()) co_await bar->UpdateProgressAnimation(Points(), FillSeconds, token);
}

}  // namespace tessary::leaderboard
