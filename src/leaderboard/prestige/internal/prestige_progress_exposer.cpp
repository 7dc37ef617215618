#include "leaderboard/prestige/internal/prestige_progress_exposer.h"

#include <algorithm>

#include "platform/tween/tween.h"

namespace tessary::leaderboard {
namespace {

/// Leaves room for the last mark.
constexpr int PointsBeyondLastStep = 30;

}  // namespace

void LeaderboardSeasonPrestigePointsProgressExposer::InitProgress(
    DateTime month, const LeaderboardSingleSeasonRewardsConfiguration& configuration, int targetPrestigePoint) {
    maxStepsGoal = configuration.MaxGoal();
    maxGoalValue = std::max(0, maxStepsGoal + PointsBeyondLastStep);
    Set("seasonName", localization->GetDate(month, localization->Get("Leaderboard_Season_Month_Pattern")));
    Set("maxGoalValue", maxGoalValue);

    for (const LeaderboardSeasonRewardsStepConfiguration& step : configuration.Steps) {
        const Node& added = marks.emplace_back(mark.Instantiate(rewardsContainer));
        added.Set("goal", step.Goal);
        added.Set("text", localization->GetNumberStringFormat(step.Goal));
        added.Set("last", step.Goal == maxStepsGoal);
        added.Set("rewarded", targetPrestigePoint >= step.Goal);
    }
    SetProgress(targetPrestigePoint);
    SetActive(true);
}

void LeaderboardSeasonPrestigePointsProgressExposer::Reset() {
    SetActive(false);
    for (const Node& old : std::exchange(marks, {})) old.Destroy();
}

void LeaderboardSeasonPrestigePointsProgressExposer::SetProgress(int prestigePoints) {
    currentPrestigePoints = prestigePoints >= maxStepsGoal ? maxGoalValue : std::max(prestigePoints, 0);
    Show(currentPrestigePoints);
}

Task<> LeaderboardSeasonPrestigePointsProgressExposer::UpdateProgressAnimation(int targetProgress, double duration,
                                                                               CancellationToken token) {
    const Tween counting =
        Tween::FromTo<double>(currentPrestigePoints, targetProgress, duration,
                              [this](double points) { Show(static_cast<int>(std::lround(points))); });
    co_await counting.Await(token, TweenCancelBehaviour::CompleteAndCancelAwait);
    SetProgress(targetProgress);
}

Task<> LeaderboardSeasonPrestigePointsProgressExposer::ResetProgressAnimation(CancellationToken token) {
    for (const Node& step : marks) step.Set("rewarded", false);
    return UpdateProgressAnimation(0, maxGoalValue > 0 ? 0.2 + 0.8 * FractionOf(currentPrestigePoints) : 0, token);
}

void LeaderboardSeasonPrestigePointsProgressExposer::SetCurrentValueText(int prestigePoints) const {
    Set("valueText", localization->GetNumberStringFormat(prestigePoints));
}

void LeaderboardSeasonPrestigePointsProgressExposer::Show(int prestigePoints) const {
    SetCurrentValueText(prestigePoints);
    MoveBarToProgress(FractionOf(prestigePoints));
}

double LeaderboardSeasonPrestigePointsProgressExposer::FractionOf(int prestigePoints) const {
    return maxGoalValue > 0 ? static_cast<double>(prestigePoints) / maxGoalValue : 0;
}

}  // namespace tessary::leaderboard
