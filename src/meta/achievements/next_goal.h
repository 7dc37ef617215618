/*
 * Defines the goal shown on the home shortcut, the controller that picks one and the component
 * that displays it. A goal wraps either a tier or a mission and gives both the same step counts,
 * so progress is measured and drawn in one way. The controller publishes its pick as a reactive
 * property, which is empty when it finds nothing to work towards.
 */
#pragma once

#include <optional>

#include "menus/popups/popup_state.h"
#include "meta/achievements/achievements_controller.h"
#include "meta/iq/lexical_iq.h"
#include "meta/missions/missions_configuration.h"
#include "platform/engine/scene_component.h"

namespace tessary::meta {

/// Something that the player is working towards: a tier or the daily mission.
struct AchievementOrMission {
    AchievementOrMission(TessaryAchievement achievement, int completedSteps)
        : Achievement(std::move(achievement)), TotalSteps(Achievement->StepCount), CompletedSteps(completedSteps) {}
    // The mission must not be null, as its counts are read here. They are copied, so later
    // progress needs a new goal.
    explicit AchievementOrMission(MissionPtr mission)
        : Mission(std::move(mission)),
          TotalSteps(Mission->TotalStepCount()),
          CompletedSteps(Mission->CompletedStepsCount),
          Collected(Mission->AllStepsCollected()) {}

    bool Completed() const { return CompletedSteps >= TotalSteps; }
    // The Completed test comes first, so that a goal of 0 steps gives 1 rather than a division by
    // zero; the cast keeps 3 of 4 at 0.75 instead of 0.
    double CompletionPercent() const { return Completed() ? 1 : static_cast<double>(CompletedSteps) / TotalSteps; }
    int MissingSteps() const { return TotalSteps - CompletedSteps; }
    bool operator==(const AchievementOrMission&) const = default;

    // Members are initialised in this order, and the constructors read Mission or Achievement to
    // fill the counts, so those two stay first.
    MissionPtr Mission;
    std::optional<TessaryAchievement> Achievement;
    int TotalSteps = 0;
    int CompletedSteps = 0;
    bool Collected = false;
};

/// Picks the unfinished tier that is closest to its target.
class AchievementAndDailyMissionSplashScreenShortcutController final : public AbstractController {
public:
    const IReadOnlyReactiveProperty<std::optional<AchievementOrMission>>& NextAchievementOrMissionToComplete() const {
        return next;
    }

private:
    void InitializeController() override;
    void Recompute();
    std::optional<AchievementOrMission> Find() const;

    ReactiveProperty<std::optional<AchievementOrMission>> next;

    Inject<AchievementsController> achievements;
    Inject<ILexicalIQEligibilityService> lexicalIq;
    Inject<IObservable<AchievementUpdatedSignal>> achievementUpdates;
    Inject<IObservable<MissionV2Update>> missionUpdates;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<menus::ICurrentMenuStateController> menus;
    Inject<menus::IPopupController> popups;
};

/// A `GoalShortcut`: one tier or the daily mission, on a button.
class AchievementAndDailyMissionSplashScreenShortcutExposer final : public SceneComponent {
public:
    void SetAchievement(const TessaryAchievement& tier, int completedSteps);
    void SetMission(MissionPtr mission);

    Subject<TessaryAchievement> GoToAchievements;
    Subject<MissionPtr> GoToMission;

private:
    void Awake() override;
    void Show(AchievementOrMission goal, std::string_view icon, const std::string& description);

    // Empty until the first Show, and taps do nothing until then.
    std::optional<AchievementOrMission> current;

    Inject<AchievementsController> achievements;
    Inject<MissionsV2ConfigurationController> missions;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::meta
