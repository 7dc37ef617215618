#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/currencies/currencies.h"
#include "economy/rewards/rewardables.h"
#include "framework/core/controller.h"
#include "framework/io/io_service.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "meta/achievements/achievement.h"
#include "meta/themes/themes.h"
#include "platform/engine/services.h"

namespace tessary::meta {

using AchievementList = std::vector<TessaryAchievement>;

struct AchievementsSaveFile {
    std::vector<int> CompletedAchievementIds;
    /// By tier id: the counter as the popup last showed it, as of the popup's last closing.
    std::map<int, int> LastDisplayedCompletedStepsForAchievement;

    void Fields(JsonFields& json);
};

/// The lifetime counters that other features keep.
class IAchievementCounters {
public:
    virtual ~IAchievementCounters() = default;
    /// The current value, if there is one yet, then each new one.
    virtual Observable<int> CounterOf(AchievementType type) const = 0;
};

/// A tier is in progress, then waits to be collected, then is collected. Only the last is saved.
class AchievementsController final : public AbstractController,
                                     public Emits<framework::AchievementsInitializedInfo, AchievementUpdatedSignal,
                                                  AchievementCompletedSignal, AchievementCollectedSignal> {
public:
    static constexpr const char* AssetKey = "data/achievements/achievements.json";

    /// In the order of the file.
    const AchievementList& Achievements() const { return achievements; }
    /// One list for each kind, by rising target.
    const std::vector<AchievementList>& AchievementsByType() const { return achievementsByType; }
    const IReadOnlyReactiveProperty<AchievementList>& AchievementsWaitingToBeCollected() const { return waiting; }
    const IReadOnlyReactiveProperty<AchievementList>& CollectedAchievements() const { return collected; }
    const std::map<AchievementType, int>& CompletedStepsByType() const { return completedStepsByType; }
    bool IsCollected(const TessaryAchievement& achievement) const;
    /// The counter of the tier's kind, up to its target.
    int CompletedSteps(const TessaryAchievement& achievement) const;

    /// Pays the tier's coins, unless that was done before.
    void Collect(TessaryAchievement achievement);

    std::string GetAchievementName(const TessaryAchievement& achievement) const;
    std::string GetAchievementDesc(const TessaryAchievement& achievement) const;
    std::string GetAchievementShortDesc(const TessaryAchievement& achievement) const;

    /// The counter as the achievements popup last showed it on this tier.
    int LastDisplayedCompletedSteps(const TessaryAchievement& achievement) const;
    void UpdateLastDisplayedSteps(const TessaryAchievement& achievement);
    /// What the popup showed is kept once it has closed; a collect keeps only what was collected.
    void SaveLastDisplayedSteps();

    /// For the debug options: the first collected tier of each kind can be collected again.
    void SetCompletedAchievementsAsNonCollected();

private:
    void InitializeController() override;
    void LoadConfiguration();
    void LoadSave();
    void SaveCollected();
    void Save() const;
    void UpdateAchievement(const AchievementList& tiers, int value);
    std::string GetAchievementTrad(const TessaryAchievement& achievement, std::string_view baseKey) const;

    AchievementList achievements;
    std::vector<AchievementList> achievementsByType;
    std::map<AchievementType, int> completedStepsByType;
    std::map<int, int> lastDisplayedById;
    AchievementsSaveFile save;
    ReactiveProperty<AchievementList> waiting;
    ReactiveProperty<AchievementList> collected;

    Inject<IObservable<framework::WantToInitializeAchievementsInfo>> startUp;
    Inject<IAchievementCounters> counters;
    Inject<IAssets> assets;
    Inject<IThemeUnlockedController> themes;
    Inject<economy::IRewardablesController> rewardables;
    Inject<economy::ICurrenciesBalanceController> balances;
    Inject<framework::IIoService> io;
    Inject<framework::ILocalizationManager> localization;
};

/// The achievements, their popup, and the next goal.
struct AchievementsInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::meta
