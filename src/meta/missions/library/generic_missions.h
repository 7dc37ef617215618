/*
 * Keeps a set of running missions, saves it and reports its changes. SetRunningMissions puts a set
 * in place, which saves it and makes the controller listen to the missions in it. From then on a
 * change to a mission emits a signal that the controller first saves and then emits again as its
 * own, so listeners need only the controller. Collect uses the same path and adds a separate
 * signal. The configuration templates are plain data that the controller itself does not read.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/controller.h"
#include "framework/core/optional.h"
#include "meta/missions/library/missions_logger.h"
#include "meta/missions/missions_user_pref_keys.h"
#include "platform/json/json.h"
#include "platform/storage/preference_store.h"

// An engine for several missions at once, whose levels carry a `TData` of the feature that installs it.
// The daily mission does not use it.
namespace tessary::meta {

template <class TData>
struct MissionLevelConfiguration {
    int LevelId = 0;
    int RewardAmount = 0;
    int TotalSteps = 0;
    TData Data{};
};

template <class TData>
struct MissionConfiguration {
    int Id = 0;
    std::vector<MissionLevelConfiguration<TData>> Levels;

    Optional<MissionLevelConfiguration<TData>> GetLevel(int levelId) const {
        // Takes the first level with this id and answers a copy of it, so the result does not
        // depend on the list afterwards.
        const auto level = std::ranges::find(Levels, levelId, &MissionLevelConfiguration<TData>::LevelId);
        if (level == Levels.end()) return {};
        return Optionals::Of(*level);
    }
};

template <class TData>
struct MissionsConfiguration {
    std::vector<MissionConfiguration<TData>> Missions;
};

// Declared early because the signals below point to a Mission, while Mission in turn derives from
// Emits of such a signal.
template <class TData>
class Mission;

template <class TData>
struct MissionUpdatedSignal {
    // Not owned: it points at the mission that the signal is about. The meta:: prefix is needed
    // because the member has the name of the class template.
    const meta::Mission<TData>* Mission = nullptr;
};

template <class TData>
struct MissionCollectedSignal {
    const meta::Mission<TData>* Mission = nullptr;
};

template <class TData>
using IMissionUpdatedStream = IObservable<MissionUpdatedSignal<TData>>;
template <class TData>
using IMissionCollectedStream = IObservable<MissionCollectedSignal<TData>>;

template <class TData>
class Mission final : public Emits<MissionUpdatedSignal<TData>> {
public:
    Mission() = default;
    Mission(int missionConfigurationId, int levelId, int rewardAmount, int64_t totalSteps)
        : configurationId(missionConfigurationId),
          levelId(levelId),
          rewardAmount(rewardAmount),
          totalSteps(totalSteps) {}

    int MissionConfigurationId() const { return configurationId; }
    int LevelId() const { return levelId; }
    int RewardAmount() const { return rewardAmount; }
    int64_t TotalSteps() const { return totalSteps; }
    int64_t CompletedSteps() const { return completedSteps; }
    int64_t DisplayedCompletedSteps() const { return displayedCompletedSteps; }
    bool Collected() const { return collected; }

    // A mission with a total of 0 is complete from the start, which also keeps GetProgression from
    // dividing by zero.
    bool Completed() const { return completedSteps >= totalSteps; }
    double GetProgression() const {
        // 3 steps of 12 give 0.25, and a negative count gives 0.
        return Completed() ? 1 : std::max(0.0, static_cast<double>(completedSteps) / static_cast<double>(totalSteps));
    }

    /// Tells of any count other than the one it holds, even one that the total cuts back to it.
    void SetCompletedSteps(int64_t steps) {
        if (steps == completedSteps) return;
        // With a total of 10 and 10 held, a call with 12 stores 10 again and still publishes.
        completedSteps = std::min(steps, totalSteps);
        Publish();
    }
    // Until this is called the displayed count keeps its old value, so the gap between the two is
    // the progress not shown yet.
    void UpdateDisplayedCompletedSteps() { Change(displayedCompletedSteps, completedSteps); }
    void SetAsCollected() { Change(collected, true); }

    void Fields(JsonFields& json) {
        json("MissionConfigurationId", configurationId)("LevelId", levelId)("RewardAmount", rewardAmount);
        json("TotalSteps", totalSteps)("CompletedSteps", completedSteps);
        json("DisplayedCompletedSteps", displayedCompletedSteps)("Collected", collected);
    }

private:
    template <class T>
    void Change(T& field, T value) {
        // std::exchange answers the old value, so setting what is already there emits nothing and
        // causes no save.
        if (std::exchange(field, value) != value) Publish();
    }
    // The base class depends on TData, so without this-> the name Emit would not be looked up in
    // it.
    void Publish() { this->Emit(MissionUpdatedSignal<TData>{this}); }

    int configurationId = 0;
    int levelId = 0;
    int rewardAmount = 0;
    int64_t totalSteps = 0;
    int64_t completedSteps = 0;
    int64_t displayedCompletedSteps = 0;
    bool collected = false;
};

template <class TData>
struct RunningMissions {
    DateTime EndTime;
    std::vector<std::shared_ptr<Mission<TData>>> Missions;

    void Fields(JsonFields& json) { json("EndTime", EndTime)("Missions", Missions); }
};

/// Saves the running missions at each change, and passes their signals on.
template <class TData>
class MissionsController final : public AbstractController,
                                 public Emits<MissionUpdatedSignal<TData>, MissionCollectedSignal<TData>> {
public:
    using Running = Optional<meta::RunningMissions<TData>>;

    const IReadOnlyReactiveProperty<Running>& RunningMissions() const { return running; }
    void SetRunningMissions(meta::RunningMissions<TData> missions) {
        // Forced, so that a set equal to the current one is saved and listened to as well.
        running.SetAndForceNotify(Optionals::Of(std::move(missions)));
    }

    /// Does nothing for a mission that is collected already, or is not of a running kind.
    void Collect(Mission<TData>& mission) {
        MissionsLogger::Log(fmt::format("MissionController - We clicked on collect for the mission type : {}",
                                        mission.MissionConfigurationId()));
        if (!running.Value()) return;
        const auto sameKind = [&](const auto& other) {
            return other->MissionConfigurationId() == mission.MissionConfigurationId();
        };
        if (std::ranges::none_of(running.Value()->Missions, sameKind)) {
            return MissionsLogger::LogError(
                "MissionController - This missions is not managed by the mission controller. How can it be ?");
        }
        if (mission.Collected())
            return MissionsLogger::LogWarning("MissionController - Trying to collect an already collected missions !");
        // For a mission of the running set, marking it emits an update that is saved and passed on
        // before the collected signal goes out.
        mission.SetAsCollected();
        this->Emit(MissionCollectedSignal<TData>{&mission});
    }

private:
    void InitializeController() override {
        // Saves a new set before listening to it. SelectSwitch drops the former set's missions,
        // whose later changes would otherwise still cause saves and signals.
        running.Where(&Running::HasValue)
            .Do([this] { Save(); })
            .SelectSwitch([](const Running& missions) {
                std::vector<const IMissionUpdatedStream<TData>*> updates;
                for (const auto& mission : missions->Missions) updates.push_back(mission.get());
                return MergeAll(updates);
            })
            .Subscribe([this](const MissionUpdatedSignal<TData>& update) {
                Save();
                this->Emit(update);
            })
            .AddTo(Disposable);
    }

    void Save() const {
        // Needs a value in running; both calls come after the filter on HasValue.
        PrefsHelper::SetAndSaveString(MissionsUserPrefKeys::RunningMissionsKey, SerializeJson(*running.Value()));
    }

    ReactiveProperty<Running> running;
};

template <class TData>
struct MissionsInstaller {
    void InstallBindings(Container& container) const { BindController<MissionsController<TData>>(container); }
};

}  // namespace tessary::meta
