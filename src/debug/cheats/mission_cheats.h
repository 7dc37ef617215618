#pragma once

#include "meta/missions/running_mission.h"
#include "platform/reactive/observable.h"

namespace tessary::debug {

/// What the debug panel asks of the daily mission, which observes the streams.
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
    /// Every reached step can be collected again.
    virtual void ResetCollectedSteps() = 0;
    /// Starts today's mission afresh.
    virtual void ResetMission() = 0;
    /// Starts a mission of that kind, whatever the day. Off its days, it does not survive a restart.
    virtual void SetMissionType(meta::MissionV2Type missionType) = 0;
    virtual void SetGiftTutorialAsNotShown() = 0;
};

}  // namespace tessary::debug
