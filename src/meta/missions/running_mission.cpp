/*
 * Adds up step counts, which are stored as increments, into targets and compares them with the
 * progress to find what can be collected and how far the open step is.
 */
#include "meta/missions/running_mission.h"

#include <algorithm>
#include <ranges>

namespace tessary::meta {

std::string_view IconOf(MissionV2Type missionType) {
    switch (missionType) {
        case MissionV2Type::FindSpecificLengthWords: return "magnifier";
        case MissionV2Type::CollectBonusWords: return "bonus-book";
        case MissionV2Type::CompleteLevels: return "trophy";
        case MissionV2Type::PlayDuration: return "clock";
        case MissionV2Type::CollectStars: return "star";
        case MissionV2Type::CollectCrescentMoons: return "moon";
        case MissionV2Type::Undefined: break;
    }
    return "mission";
}

// Steps of 5, 10 and 15 give 5, 15 and 30 for counts 1, 2 and 3. A count of 0 gives 0, which
// `TargetOf(-1)` needs before the first step is collected.
int TargetOfSteps(const std::vector<MissionV2Step>& steps, int count) {
    int target = 0;
    for (const MissionV2Step& step : steps | std::views::take(count)) target += step.StepCount;
    return target;
}

std::vector<int> RunningMissionV2::StepsToCollect() const {
    std::vector<int> reached;
    for (int step = LastCollectedStepIndex + 1; step <= LastStepIndex() && CompletedStepsCount >= TargetOf(step);
         ++step)
        reached.push_back(step);
    return reached;
}

// With steps of 5 and 10, the first one collected and a progress of 8, this is (8 - 5) / 10 = 0.3.
// The early return also keeps the index below from running past the last step.
double RunningMissionV2::CurrentStepProgress() const {
    if (AllStepsCollected() || !StepsToCollect().empty()) return 1;
    const double done = std::max(0, CompletedStepsCount - TargetOf(LastCollectedStepIndex));
    return done / std::max(1, Steps[LastCollectedStepIndex + 1].StepCount);
}

}  // namespace tessary::meta
