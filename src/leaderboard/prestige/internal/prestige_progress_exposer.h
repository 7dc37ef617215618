#pragma once

#include <vector>

#include "framework/localization/localization_manager.h"
#include "leaderboard/prestige/season_rewards.h"
#include "platform/engine/handles.h"
#include "platform/engine/scene_component.h"

namespace tessary::leaderboard {

/// The mark of one step on the bar.
class LeaderboardSingleRewardExposer : public SceneComponent {
public:
    enum class VisualState { Rewarded = 1, Rewardable = 2 };

    void Init(int goal, bool isLastStep, double position) const;
    void SetVisualState(VisualState state) const { Set("rewarded", state == VisualState::Rewarded); }

private:
    Inject<framework::ILocalizationManager> localization;
};

/// The QML `PrestigeBar`: the season's prestige points, with a mark at each step.
class LeaderboardSeasonPrestigePointsProgressExposer : public SceneComponent {
public:
    void InitProgress(DateTime month, const LeaderboardSingleSeasonRewardsConfiguration& configuration,
                      int targetPrestigePoint);
    bool AlreadyInit() const { return !singleRewardsExposer.empty(); }
    /// Empties the bar of its marks and scrolls it back to its start. Showing and hiding it is the menu's business.
    void Reset();

    /// From the last step on, the bar is full.
    void SetProgress(int prestigePoints);
    int CurrentPrestigePoints() const { return currentPrestigePoints; }
    void SetGiftRewarded(int giftIndex, bool rewarded) const;

    void SetCurrentValueText(int prestigePoints) const;
    /// From 0 to 1. The view scrolls to keep the tip in sight.
    void MoveBarToProgress(double percent) const {
        Set("progress", percent);
        Call("followTip");
    }

    Task<> UpdateProgressAnimation(int targetProgress, double duration, CancellationToken token);
    /// Empties the bar.
    Task<> ResetProgressAnimation(CancellationToken token);

private:
    void Show(int prestigePoints) const;
    double FractionOf(int prestigePoints) const;

    std::vector<LeaderboardSingleRewardExposer*> singleRewardsExposer;
    std::vector<int> goals;
    int maxStepsGoal = 0;
    int maxGoalValue = 0;
    int currentPrestigePoints = 0;

    Template LeaderboardSeasonSingleRewardTemplate = Find("mark");
    Node RewardsContainer = Find("rewardsContainer");
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::leaderboard
