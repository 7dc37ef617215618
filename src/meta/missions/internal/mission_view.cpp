/*
 * Fills one mission section of the interface from the running mission. Rebuild sets what stays
 * fixed during a mission, such as texts, icon, countdown and step marks, while UpdateProgress sets
 * the bar and the count. Awake draws a mission that is already running and then subscribes, so
 * that Follow handles what comes later.
 */
#include "meta/missions/internal/mission_view.h"

#include <algorithm>

#include "platform/text/format.h"

namespace tessary::meta {

void InGameRewardsMissionSectionExposer::Awake() {
    // A copy made after the mission began has missed the update that built it.
    if (const MissionPtr& mission = missions->RunningMission().Value()) {
        Rebuild(*mission);
        UpdateProgress(*mission);
        Set("lastCollected", mission->LastCollectedStepIndex);
    }
    updates->Subscribe([this](const MissionV2Update& update) { Follow(update); }).AddTo(Disposable);
}

void InGameRewardsMissionSectionExposer::Follow(const MissionV2Update& update) {
    using enum MissionV2UpdateType;
    // The section keeps its last state when a mission completes or runs out.
    if (update.UpdateType == Completed || update.UpdateType == TimeOut) return;
    // These two updates start a mission; the others leave its steps and texts as they were.
    if (update.UpdateType == LoadingAtStart || update.UpdateType == Renew) Rebuild(*update.Mission);
    UpdateProgress(*update.Mission);
    Set("lastCollected", update.Mission->LastCollectedStepIndex);
}

void InGameRewardsMissionSectionExposer::Rebuild(const RunningMissionV2& mission) {
    Set("text", configuration->GetMissionDayName(mission.MissionType));
    Set("icon", IconOf(mission.MissionType));
    Set("description", configuration->GetMissionDescription(mission.MissionType));
    countdown = countdowns->ManageText(endMissionText, mission.EndDate);
    GenerateStepExposers(mission);
}

void InGameRewardsMissionSectionExposer::GenerateStepExposers(const RunningMissionV2& mission) const {
    // Play time is counted in seconds but labelled in minutes: with targets of 300 and 600, the
    // first step gets the label 5 and the place 0.5.
    const int unit = mission.MissionType == MissionV2Type::PlayDuration ? 60 : 1;
    Value::List steps;
    for (int step = 0; step <= mission.LastStepIndex(); ++step) {
        const int target = mission.TargetOf(step);
        const int wholeUnits = target / unit;
        steps.emplace_back(
            Value::Record{{"label", localization->GetNumberStringFormat(wholeUnits)},
                          {"place", static_cast<double>(target) / std::max(1, mission.TotalStepCount())}});
    }
    Set("steps", steps);
}

void InGameRewardsMissionSectionExposer::UpdateProgress(const RunningMissionV2& mission) const {
    const int total = mission.TotalStepCount();
    // The count may pass the total, since earned amounts are added whole: 12 of 10 is shown as 10
    // of 10.
    const int done = std::min(mission.CompletedStepsCount, total);
    Find("bar").Component<ui::DoubleColorProgressBarScript>().SetProgress(static_cast<double>(done) /
                                                                          std::max(1, total));
    Set("progressText", mission.MissionType == MissionV2Type::PlayDuration
                            ? MinutesAndSeconds(done) + " / " + MinutesAndSeconds(total)
                            : localization->GetProgressStringFormat(done, total));
}

std::string InGameRewardsMissionSectionExposer::MinutesAndSeconds(int seconds) const {
    // Minutes are not split into hours: 3725 seconds give 62 and 05.
    return localization->Get("Date_Minutes_And_Seconds", "*{0}m {1}s*", Format("{0:00}", seconds / 60),
                             Format("{0:00}", seconds % 60));
}

}  // namespace tessary::meta
