#pragma once

#include <string>
#include <vector>

#include "economy/rewards/rewardables.h"
#include "framework/core/controller.h"
#include "framework/core/replays.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "meta/missions/running_mission.h"
#include "platform/engine/services.h"
#include "platform/time/clock.h"

namespace tessary::meta {

struct MissionV2Configuration {
    MissionV2Type MissionType = MissionV2Type::Undefined;
    /// Consecutive, and in order.
    std::vector<DayOfWeek> Days;
    std::vector<MissionV2Step> Steps;

    int TotalStep() const { return TargetOfSteps(Steps, static_cast<int>(Steps.size())); }
    bool RunsOn(DateTime date) const;
    /// The midnights around the run that includes this date. On any other day, the run counts as starting the next.
    DateTime StartOfRun(DateTime date) const;
    DateTime EndOfRun(DateTime date) const { return StartOfRun(date).AddDays(static_cast<double>(Days.size())); }
};

/// Reads which mission runs on which day, and words it.
class MissionsV2ConfigurationController final : public AbstractController,
                                                public Replays<framework::MissionsInitializedInfo> {
public:
    static constexpr int MissionWordLength = 6;
    static constexpr const char* AssetKey = "data/missions/missions.json";

    // Each answers the first match in the file, or null.
    const MissionV2Configuration* GetMissionConfiguration(MissionV2Type missionType) const;
    const MissionV2Configuration* GetMissionConfFromDate(DateTime date) const;

    RunningMissionV2 CreateNewMissionFromConf(const MissionV2Configuration& configuration) const;
    /// The type must have a configuration.
    std::vector<MissionV2Step> CreateStepsFromMissionType(MissionV2Type missionType) const;
    /// The midnight that ends the run which includes today.
    DateTime GetEndDateTime(MissionV2Type missionType) const;

    std::string GetMissionDayName(MissionV2Type missionType) const;
    std::string GetMissionTitle(MissionV2Type missionType) const;
    std::string GetMissionDescription(MissionV2Type missionType) const;

private:
    void InitializeController() override;
    bool Load();

    std::vector<MissionV2Configuration> missions;

    Inject<IObservable<framework::WantToInitializeMissionsInfo>> startUp;
    Inject<IAssets> assets;
    Inject<economy::IRewardablesController> rewardables;
    Inject<framework::ILocalizationManager> localization;
    Inject<IClock> clock;
};

}  // namespace tessary::meta
