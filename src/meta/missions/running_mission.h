#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "economy/rewards/rewardable.h"
#include "platform/text/date_time.h"

namespace tessary::meta {

/// What a mission counts. The numbers are stored, and name the texts.
enum class MissionV2Type {
    Undefined = 0,
    FindSpecificLengthWords = 1,
    CollectBonusWords = 2,
    CompleteLevels = 3,
    /// In seconds.
    PlayDuration = 4,
    CollectStars = 5,
    CollectCrescentMoons = 6,
};

/// The name of the `Icon` that stands for a kind of mission.
std::string_view IconOf(MissionV2Type missionType);

struct MissionV2Step {
    /// What this step adds to the target of the one before.
    int StepCount = 0;
    economy::Rewardable RewardCoins;
    economy::Rewardable RewardCollection;
};

/// What the first `count` steps ask for together.
int TargetOfSteps(const std::vector<MissionV2Step>& steps, int count);

/// The daily mission: a row of steps, each collected once its target is reached.
struct RunningMissionV2 {
    MissionV2Type MissionType = MissionV2Type::Undefined;
    std::vector<MissionV2Step> Steps;
    /// Local time.
    DateTime EndDate;
    int LastCollectedStepIndex = -1;
    /// The progress, which may pass the last target.
    int CompletedStepsCount = 0;

    /// The progress at which this step is reached.
    int TargetOf(int stepIndex) const { return TargetOfSteps(Steps, stepIndex + 1); }
    int TotalStepCount() const { return TargetOf(LastStepIndex()); }
    int LastStepIndex() const { return static_cast<int>(Steps.size()) - 1; }

    /// Every target is reached, whether or not its reward is collected.
    bool Completed() const { return CompletedStepsCount >= TotalStepCount(); }
    bool AllStepsCollected() const { return LastCollectedStepIndex >= LastStepIndex(); }
    /// The indexes of the steps that are reached and not yet collected.
    std::vector<int> StepsToCollect() const;
    /// How much of the first step that is not collected is done, from 0 to 1.
    double CurrentStepProgress() const;
};

/// Null where no mission runs.
using MissionPtr = std::shared_ptr<const RunningMissionV2>;

enum class MissionV2UpdateType {
    LoadingAtStart = 0,
    RegularProgression = 1,
    CollectingStepReward = 2,
    Renew = 3,
    Completed = 4,
    TimeOut = 5,
};

/// Every change of the mission, once it is saved.
struct MissionV2Update {
    MissionV2UpdateType UpdateType{};
    MissionPtr Mission;
};

}  // namespace tessary::meta
