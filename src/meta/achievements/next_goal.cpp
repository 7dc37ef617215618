/*
 * Chooses the goal for the home shortcut and shows one on its button. The controller recomputes
 * once loading completes, on later progress, and when the home menu opens or a popup over it
 * starts closing; the result goes out through next. The exposer is handed a tier or a mission,
 * keeps it as current, and sends it out through GoToAchievements or GoToMission when tapped.
 */
#include "meta/achievements/next_goal.h"

#include <algorithm>

#include "ui/buttons/button.h"

namespace tessary::meta {
namespace {

// The fraction done decides first, then the steps left: 5 of 10 and 50 of 100 are both at 0.5, and
// the first wins with 5 missing against 50.
bool IsCloser(const AchievementOrMission& a, const AchievementOrMission& b) {
    if (a.CompletionPercent() != b.CompletionPercent()) return a.CompletionPercent() > b.CompletionPercent();
    return a.MissingSteps() < b.MissingSteps();
}

}  // namespace

void AchievementAndDailyMissionSplashScreenShortcutController::InitializeController() {
    using menus::MenuType::SplashMenu;
    // Updates during loading are dropped, since the first recompute comes with loadingCompleted
    // itself.
    const auto progress = Merge(achievementUpdates->AsUnit(), missionUpdates->AsUnit()).SkipUntil(*loadingCompleted);
    const auto homeOpening =
        menus->CurrentMenuState().Where([](const menus::MenuState& menu) { return menu.IsOpening(SplashMenu); });
    const auto homeUncovered = popups->CurrentPopupState().Where([this](const menus::PopupState& popup) {
        return popup.TransitionState == menus::PopupTransitionState::Closing &&
               menus->CurrentMenuState().Value().IsOpen(SplashMenu);
    });

    Merge(loadingCompleted->First(), progress, Merge(homeOpening.AsUnit(), homeUncovered.AsUnit()).DelayFrames(1))
        .Subscribe([this] { Recompute(); })
        .AddTo(Disposable);
}

void AchievementAndDailyMissionSplashScreenShortcutController::Recompute() {
    const auto collected = [this](const TessaryAchievement& tier) { return achievements->IsCollected(tier); };
    // Said each time, so that whoever shows the goal lets it go.
    if (std::ranges::all_of(achievements->Achievements(), collected)) return next.SetAndForceNotify(std::nullopt);
    // Find can come back empty here too, for instance when the tiers left are finished but still
    // to be collected.
    next.Set(Find());
}

std::optional<AchievementOrMission> AchievementAndDailyMissionSplashScreenShortcutController::Find() const {
    std::optional<AchievementOrMission> closest;
    for (const TessaryAchievement& tier : achievements->Achievements()) {
        const AchievementOrMission goal{tier, achievements->CompletedSteps(tier)};
        if (goal.Completed() || achievements->IsCollected(tier)) continue;
        if (tier.Type == AchievementType::LexicalIQ && !lexicalIq->IsEligible()) continue;
        // An exact tie keeps the earlier tier.
        if (!closest || IsCloser(goal, *closest)) closest = goal;
    }
    return closest;
}

void AchievementAndDailyMissionSplashScreenShortcutExposer::Awake() {
    Find("button")
        .Component<ui::IButton>()
        .OnClickAsObservable()
        .Where([this] { return current.has_value(); })
        .Subscribe([this] {
            // A goal made from a tier has no mission, so this test tells the two kinds apart.
            if (current->Mission) return GoToMission.OnNext(current->Mission);
            GoToAchievements.OnNext(*current->Achievement);
        })
        .AddTo(Disposable);
}

void AchievementAndDailyMissionSplashScreenShortcutExposer::SetAchievement(const TessaryAchievement& tier,
                                                                           int completedSteps) {
    Show({tier, completedSteps}, IconInfoOf(tier.Type)->TypeSprite, achievements->GetAchievementDesc(tier));
}

void AchievementAndDailyMissionSplashScreenShortcutExposer::SetMission(MissionPtr mission) {
    // Read before the mission is moved from in the next call.
    const MissionV2Type type = mission->MissionType;
    Show(AchievementOrMission(std::move(mission)), IconOf(type), missions->GetMissionTitle(type));
}

void AchievementAndDailyMissionSplashScreenShortcutExposer::Show(AchievementOrMission goal, std::string_view icon,
                                                                 const std::string& description) {
    Set("icon", icon);
    Set("description", description);
    Set("progress", goal.CompletionPercent());
    // Capped, so 12 steps of 10 read as 10 / 10.
    Set("progressText", localization->GetNumberStringFormat(std::min(goal.CompletedSteps, goal.TotalSteps)) + " / " +
                            localization->GetNumberStringFormat(goal.TotalSteps));
    current = std::move(goal);
}

}  // namespace tessary::meta
