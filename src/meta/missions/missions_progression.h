#pragma once

#include <memory>
#include <string>

#include "framework/core/controller.h"
#include "levels/config/config_values.h"
#include "levels/user/user_save_data.h"
#include "menus/navigation/level_navigation.h"
#include "meta/missions/crescent_moons.h"
#include "meta/missions/missions_configuration.h"

namespace tessary::meta {

/// What the player does that counts for a mission.
class IMissionProgressSources {
public:
    virtual ~IMissionProgressSources() = default;
    /// The amounts to add, from the moment of subscription.
    virtual Observable<int> ProgressOf(MissionV2Type missionType) const = 0;
};

/// Owns the daily mission of the game language: starts, counts, saves and ends it. It grants no reward.
class MissionsV2ProgressionController final : public AbstractController,
                                              public ICrescentMoonsMission,
                                              public Emits<MissionV2Update> {
public:
    /// Changes when a mission starts or ends. Its progress is told by `MissionV2Update`.
    const IReadOnlyReactiveProperty<MissionPtr>& RunningMission() const { return runningMission; }
    // Of all languages together.
    const IReadOnlyReactiveProperty<int>& TotalMissionsCompleted() const { return totalMissionsCompleted; }
    const IReadOnlyReactiveProperty<int>& TotalMissionStepsCollected() const { return totalMissionStepsCollected; }

    bool MissionsUnlocked(int currentLevelIndex) const;
    bool IsCollectingCrescentMoons() const override;

    /// Records that the step's reward was taken. A mission that no longer runs is left as it is.
    void Collect(const MissionPtr& collected, int stepIndex);

private:
    void InitializeController() override;
    void MigrateOldSave() const;
    void Restore();
    void OnLevelLoaded();
    void Run(RunningMissionV2 started, MissionV2UpdateType why);
    void AddCompletedSteps(int amount);
    void TimeOut();
    void SaveAndPublish(MissionV2UpdateType why) const;
    std::string MissionProgressionKey() const;

    std::shared_ptr<RunningMissionV2> mission;
    ReactiveProperty<MissionPtr> runningMission;
    ReactiveProperty<int> totalMissionsCompleted;
    ReactiveProperty<int> totalMissionStepsCollected;
    Subject<> stopCounting;
    Subject<> stopWatching;

    Inject<MissionsV2ConfigurationController> configuration;
    Inject<IMissionProgressSources> sources;
    Inject<IObservable<framework::MissionsInitializedInfo>> configured;
    Inject<IObservable<framework::LocalizationInitializedInfo>> localized;
    Inject<menus::ILoadGameLevelStream> levelLoads;
    Inject<IReadOnlyReactiveProperty<levels::CurrentUserSaveData>> userSave;
    Inject<levels::IConfigValuesService> config;
    Inject<framework::ILocalizationManager> localization;
    Inject<IClock> clock;
};

}  // namespace tessary::meta
