/*
 * Draws a season's prestige bar: a mark at each step's goal, and a fill and a number for the
 * points. InitProgress sets the scale and makes the marks; later jumps and animations pass through
 * Show, which turns points into a fraction of that same scale. InitProgress adds to the lists of
 * marks and goals without clearing them, so Reset has to come before it is called again. Both
 * lists follow the order of the configured steps, and a gift index counts in that order.
 */
#include "leaderboard/prestige/internal/prestige_progress_exposer.h"

#include <algorithm>

#include "platform/tween/tween.h"

namespace tessary::leaderboard {

using enum LeaderboardSingleRewardExposer::VisualState;

namespace {

/// Leaves room for the last mark.
constexpr int PointsBeyondLastStep = 30;

}  // namespace

void LeaderboardSingleRewardExposer::Init(int goal, bool isLastStep, double position) const {
    Set("x", position);
    Set("text", localization->GetNumberStringFormat(goal));
    Set("last", isLastStep);
}

void LeaderboardSeasonPrestigePointsProgressExposer::InitProgress(
    DateTime month, const LeaderboardSingleSeasonRewardsConfiguration& configuration, int targetPrestigePoint) {
    maxStepsGoal = configuration.MaxGoal();
    maxGoalValue = std::max(0, maxStepsGoal + PointsBeyondLastStep);
    Set("seasonName",
        CapitalizeFirst(localization->GetDate(month, localization->Get("Leaderboard_Season_Month_Pattern"))));
    const double homothesieFactor = Get("homothesieFactor").AsNumber();
    // With a last goal of 500 the bar is 530 points long. At a homothesieFactor of 2 it is 1060
    // wide and the mark for 100 stands at 200, the same share of the width as FractionOf gives for
    // 100 points.
    Set("contentWidth", homothesieFactor * maxGoalValue);

    for (const LeaderboardSeasonRewardsStepConfiguration& step : configuration.Steps) {
        auto& mark = LeaderboardSeasonSingleRewardTemplate.Instantiate(RewardsContainer)
                         .Component<LeaderboardSingleRewardExposer>();
        mark.Init(step.Goal, step.Goal == maxStepsGoal, homothesieFactor * step.Goal);
        mark.SetVisualState(targetPrestigePoint >= step.Goal ? Rewarded : Rewardable);
        singleRewardsExposer.push_back(&mark);
        goals.push_back(step.Goal);
    }
    SetProgress(targetPrestigePoint);
}

void LeaderboardSeasonPrestigePointsProgressExposer::Reset() {
    // The list holds plain pointers to the marks, so it is emptied as they are destroyed;
    // AlreadyInit then answers false.
    for (const auto* mark : std::exchange(singleRewardsExposer, {})) mark->Destroy();
    goals.clear();
    // Back to the bar's start; its length, fill and texts stay until the next season is shown.
    Call("scrollTo", {0});
}

void LeaderboardSeasonPrestigePointsProgressExposer::SetGiftRewarded(int giftIndex, bool rewarded) const {
    singleRewardsExposer.at(giftIndex)->SetVisualState(rewarded ? Rewarded : Rewardable);
}

void LeaderboardSeasonPrestigePointsProgressExposer::SetProgress(int prestigePoints) {
    // On a bar of 530 with its last goal at 500, 499 is kept as it is, 500 and 620 both become
    // 530, and a negative number becomes 0.
    currentPrestigePoints = prestigePoints >= maxStepsGoal ? maxGoalValue : std::max(prestigePoints, 0);
    Show(currentPrestigePoints);
}

Task<> LeaderboardSeasonPrestigePointsProgressExposer::UpdateProgressAnimation(int targetProgress, double duration,
                                                                               CancellationToken token) {
    // The tween only draws; currentPrestigePoints keeps the starting value until SetProgress
    // stores the target, within its limits, at the end.
    const Tween counting =
        Tween::FromTo<double>(currentPrestigePoints, targetProgress, duration,
                              [this](double points) { Show(static_cast<int>(std::lround(points))); });
    co_await counting.Await(token, TweenCancelBehaviour::CompleteAndCancelAwait);
    SetProgress(targetProgress);
}

Task<> LeaderboardSeasonPrestigePointsProgressExposer::ResetProgressAnimation(CancellationToken token) {
    // Only the steps that the bar passes on its way down; a mark beyond them keeps its state.
    const auto passed = std::ranges::count_if(goals, [this](int goal) { return goal <= currentPrestigePoints; });
    // Taking the first indexes for the passed steps holds only while the steps are in ascending
    // order of goal.
    for (int index = 0; index < passed; ++index) SetGiftRewarded(index, false);
    // A fuller bar takes longer to empty: 265 points of 530 take 0.2 + 0.8 * 0.5 = 0.6 seconds.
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
