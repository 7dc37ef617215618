/*
 * Runs the daily mission from start to end and keeps its saved state. A mission enters through
 * Run, either restored once the configuration is ready or created when a level loads. Progress
 * amounts then raise its count, Collect marks its steps, and TimeOut removes it together with its
 * save. These changes are published as updates to the popups and views. The methods share one
 * pointer to the mission, which is null while none runs.
 */
#include "meta/missions/missions_progression.h"

#include <algorithm>
#include <optional>

#include "levels/config/default_config_keys.h"
#include "meta/missions/missions_user_pref_keys.h"
#include "platform/storage/preference_store.h"

namespace tessary::meta {
namespace {

using enum MissionV2UpdateType;
using namespace MissionsUserPrefKeys;

// Steps and end date are not saved but rebuilt from the configuration. Date is the time of the
// save, and Restore uses it to find the run that the save belongs to.
struct SavedMissionV2 {
    MissionV2Type MissionType{};
    int LastCollectedStepIndex = -1;
    int CompletedStepsCount = 0;
    DateTime Date;

    void Fields(JsonFields& json) {
        json("MissionType", MissionType)("LastCollectedStepIndex", LastCollectedStepIndex);
        json("CompletedStepsCount", CompletedStepsCount)("Date", Date);
    }
};

std::optional<SavedMissionV2> ReadSavedMission(const std::string& key) {
    try {
        return DeserializeJson<SavedMissionV2>(PreferenceStore::GetString(key));
    } catch (const JsonException&) {
        return std::nullopt;
    }
}

}  // namespace

void MissionsV2ProgressionController::InitializeController() {
    const auto keepStored = [this](ReactiveProperty<int>& total, const char* key) {
        if (!PreferenceStore::HasKey(key)) PrefsHelper::SetAndSaveInt(key, 0);
        total.Set(PreferenceStore::GetInt(key));
        // Subscribing replays the current value, which Skip(1) drops, so only later changes are
        // written.
        total.Skip(1).Subscribe([key](int count) { PrefsHelper::SetAndSaveInt(key, count); }).AddTo(Disposable);
    };
    keepStored(totalMissionsCompleted, TotalMissionsCompletedKey);
    keepStored(totalMissionStepsCollected, TotalMissionStepsCollectedKey);

    localized->Subscribe([this] { MigrateOldSave(); }).AddTo(Disposable);
    const auto ready = configured->Where(&framework::MissionsInitializedInfo::Success);
    ready.Subscribe([this] { Restore(); }).AddTo(Disposable);
    levelLoads->SkipUntil(ready).Subscribe([this] { OnLevelLoaded(); }).AddTo(Disposable);
}

bool MissionsV2ProgressionController::MissionsUnlocked(int currentLevelIndex) const {
    return currentLevelIndex >= config->GetIntValue(levels::DefaultConfigKeys::MissionsAvailabilityMinLevel);
}

bool MissionsV2ProgressionController::IsCollectingCrescentMoons() const {
    return mission && mission->MissionType == MissionV2Type::CollectCrescentMoons && !mission->Completed();
}

void MissionsV2ProgressionController::Collect(const MissionPtr& collected, int stepIndex) {
    // The missions that updates hand out are read-only, and one that no longer runs is neither saved nor shown again:
    // marking its step would change nothing but a record that others may still be reading.
    if (!mission || collected != mission) return;
    // Only one index is kept, not a mark for each step, so steps have to be collected in order.
    mission->LastCollectedStepIndex = stepIndex;
    SaveAndPublish(CollectingStepReward);
    totalMissionStepsCollected.Set(totalMissionStepsCollected.Value() + 1);

    // Once a mission, at its last step. Counted at every step collected past the target, a mission whose steps were
    // reached together would count several times over in the total that the achievements reward.
    if (!mission->AllStepsCollected()) return;
    SaveAndPublish(Completed);
    totalMissionsCompleted.Set(totalMissionsCompleted.Value() + 1);
}

void MissionsV2ProgressionController::MigrateOldSave() const {
    if (!PreferenceStore::HasKey(RunningMissionV2Key)) return;
    // The old key has no language in it. Its content moves to the key of the current language,
    // which is why this waits for the localization signal.
    PreferenceStore::SetString(MissionProgressionKey(), PreferenceStore::GetString(RunningMissionV2Key));
    PrefsHelper::DeleteAndSave(RunningMissionV2Key);
}

// An unreadable or outdated save is left for the next mission to overwrite.
void MissionsV2ProgressionController::Restore() {
    const std::optional<SavedMissionV2> saved = ReadSavedMission(MissionProgressionKey());
    if (!saved || saved->MissionType == MissionV2Type::Undefined) return;
    const MissionV2Configuration* kind = configuration->GetMissionConfiguration(saved->MissionType);
    // StartOfRun treats a day outside the run as the eve of one, so such a save date must be
    // refused before the comparison below.
    if (!kind || !kind->RunsOn(saved->Date)) return;
    const DateTime now = clock->Now();
    // Both bounds come from the save date: for a run from Friday to Sunday saved on Saturday,
    // Sunday evening still restores it, while Monday or the next Friday does not.
    if (now <= kind->StartOfRun(saved->Date) || now >= kind->EndOfRun(saved->Date)) return;

    RunningMissionV2 restored = configuration->CreateNewMissionFromConf(*kind);
    restored.LastCollectedStepIndex = std::max(-1, saved->LastCollectedStepIndex);
    restored.CompletedStepsCount = saved->CompletedStepsCount;
    Run(std::move(restored), LoadingAtStart);
}

void MissionsV2ProgressionController::OnLevelLoaded() {
    const bool unlocked = MissionsUnlocked(userSave->Value().UserSaveData->MaxLevelIndexCompleted() + 1);
    if (mission && !unlocked) return TimeOut();
    // A running mission is kept. After a time-out, the next one therefore starts at a level load
    // and not at once.
    if (mission || !unlocked) return;
    if (const MissionV2Configuration* today = configuration->GetMissionConfFromDate(clock->Now()))
        Run(configuration->CreateNewMissionFromConf(*today), Renew);
}

void MissionsV2ProgressionController::Run(RunningMissionV2 started, MissionV2UpdateType why) {
    // Ends the subscriptions of a former mission, which would otherwise add their amounts to the
    // new one.
    stopCounting.OnNext();
    stopWatching.OnNext();
    mission = std::make_shared<RunningMissionV2>(std::move(started));
    // A restored mission may be complete already; it needs no more counting, but its end date is
    // still watched.
    if (!mission->Completed()) {
        sources->ProgressOf(mission->MissionType)
            .TakeUntil(stopCounting)
            .Subscribe([this](int amount) { AddCompletedSteps(amount); })
            .AddTo(Disposable);
    }
    EveryUpdate()
        .TakeUntil(stopWatching)
        .Where([this] { return clock->Now() >= mission->EndDate; })
        .Subscribe([this] { TimeOut(); })
        .AddTo(Disposable);

    // Set before publishing, so that listeners of the update find the new mission here too.
    runningMission.Set(mission);
    SaveAndPublish(why);
}

void MissionsV2ProgressionController::AddCompletedSteps(int amount) {
    mission->CompletedStepsCount += amount;
    // Counting stops once the target is reached, but the amount that reached it is kept whole, so
    // the count may end above the total.
    if (mission->Completed()) stopCounting.OnNext();
    SaveAndPublish(RegularProgression);
}

// Steps that were reached but not collected go with the mission.
void MissionsV2ProgressionController::TimeOut() {
    stopCounting.OnNext();
    stopWatching.OnNext();
    // Published without a last save, which the key's deletion below would undo at once.
    Emit(MissionV2Update{MissionV2UpdateType::TimeOut, mission});
    // Cleared only after the update has gone out, so a listener that reads the running mission
    // during it still finds one.
    mission.reset();
    runningMission.Set(nullptr);
    PrefsHelper::DeleteAndSave(MissionProgressionKey());
}

void MissionsV2ProgressionController::SaveAndPublish(MissionV2UpdateType why) const {
    const SavedMissionV2 saved{mission->MissionType, mission->LastCollectedStepIndex, mission->CompletedStepsCount,
                               clock->Now()};
    PrefsHelper::SetAndSaveString(MissionProgressionKey(), SerializeJson(saved));
    Emit(MissionV2Update{why, mission});
}

std::string MissionsV2ProgressionController::MissionProgressionKey() const {
    // The save is kept apart for each language, so after a change of language another key is read
    // and written.
    return Format("{0}_{1}", RunningMissionV2Key, localization->GetLanguage());
}

}  // namespace tessary::meta
