#pragma once

#include "meta/missions/running_mission.h"
#include "platform/reactive/observable.h"

namespace tessary::debug {

/// What the debug panel asks of the daily mission. Each request goes out on its stream, which the mission does not
/// observe: its progress comes from play alone.
class IDebugConsoleMissionController {
public:
    virtual ~IDebugConsoleMissionController() = default;

    virtual Observable<> ResetMissionStream() const = 0;
    virtual Observable<> ResetCollectedStepsStream() const = 0;
    virtual Observable<int> SetCompletedStepsStream() const = 0;
    virtual Observable<meta::MissionV2Type> SetMissionTypeStream() const = 0;

    virtual void SetCompletedSteps(int stepCount) = 0;
    /// -1 when no mission runs.
    virtual int GetCompletedSteps() const = 0;
    virtual void ResetCollectedSteps() = 0;
    virtual void ResetMission() = 0;
    virtual void SetMissionType(meta::MissionV2Type missionType) = 0;
    virtual void SetGiftTutorialAsNotShown() = 0;
};

}  // namespace tessary::debug
