/*
 * Loads the achievement tiers and the player's progress at start-up, follows one lifetime counter
 * for each kind, and moves tiers from in progress to waiting to collected. A counter value enters
 * through UpdateAchievement, which fills the waiting list and emits signals; Collect pays, moves
 * the tier on and writes the save. The waiting list is not stored but rebuilt from the counters at
 * each start. Start-up order matters: the save is matched against the configured tiers, and the
 * subscriptions need to know what is already collected.
 */
#include "meta/achievements/achievements_controller.h"

#include <algorithm>
#include <set>

#include "platform/log.h"
#include "platform/storage/data_folder.h"
#include "platform/text/format.h"

namespace tessary::meta {
namespace {

/// As the target of a themes tier.
constexpr int EveryTheme = -1;

// A tier as the file holds it. The reward is read beside the tier, whose own Reward is filled only
// when LoadConfiguration converts it.
struct SingleAchievementConfiguration {
    TessaryAchievement Tier;
    economy::RewardableJson Reward;

    void Fields(JsonFields& json) {
        json("id", Tier.Id)("t", Tier.Type)("ict", Tier.IconType)("ic", Tier.Icon)("sc", Tier.StepCount)("rw", Reward);
    }
};

struct AllAchievementsConfiguration {
    std::vector<SingleAchievementConfiguration> Achievements;

    void Fields(JsonFields& json) { json("a", Achievements); }
};

std::string AchievementsSaveDataPath() {
    return PersistentDataPath("achievementsSave.json");
}

/// Whichever currency the reward names, its amount is paid in coins.
economy::Rewardable InCoins(const economy::Rewardable& reward, int tierId) {
    // A missing reward and one that is no currency both become 0 coins, so the tier still carries
    // the currency that Coins() dereferences.
    const auto* currency = reward ? reward->As<economy::Currency>() : nullptr;
    if (!currency) Log::Error("Achievement {} pays nothing, because its reward is no currency", tierId);
    return economy::MakeReward<economy::Currency>(economy::CurrencyType::Coins, currency ? currency->Amount : 0);
}

bool Holds(const AchievementList& list, const TessaryAchievement& tier) {
    return std::ranges::count(list, tier.Id, &TessaryAchievement::Id) > 0;
}

// Changes a copy and sets it whole, so subscribers get the finished list in one go.
void Append(ReactiveProperty<AchievementList>& property, const TessaryAchievement& tier) {
    AchievementList list = property.Value();
    list.push_back(tier);
    property.Set(std::move(list));
}

void Remove(ReactiveProperty<AchievementList>& property, const TessaryAchievement& tier) {
    AchievementList list = property.Value();
    // Compares every field, unlike Holds, which goes by id alone. The tier passed in has to equal
    // the stored one.
    std::erase(list, tier);
    property.Set(std::move(list));
}

template <class Rows>
auto RowOf(Rows& rows, AchievementType type) {
    // Reads front(), so no row may be empty; LoadConfiguration puts a tier into each row as it
    // creates it.
    return std::ranges::find(rows, type, [](const AchievementList& row) { return row.front().Type; });
}

}  // namespace

void AchievementsSaveFile::Fields(JsonFields& json) {
    json("CompletedAchievementIds", CompletedAchievementIds);
    json("LastDisplayedCompletedStepsForAchievement", LastDisplayedCompletedStepsForAchievement);
}

void AchievementsController::InitializeController() {
    // First() lets the load run once, since a second run would add every tier again. The work sits
    // in Do, ahead of the switch to the main thread, so the announcement follows only when all is
    // loaded and subscribed.
    startUp->First()
        .Do([this] {
            LoadConfiguration();
            LoadSave();
            // The subscriptions keep references into achievementsByType, so that list must not
            // grow or be reordered from here on.
            for (const AchievementList& tiers : achievementsByType) {
                counters->CounterOf(tiers.front().Type)
                    .Subscribe([this, &tiers](int value) { UpdateAchievement(tiers, value); })
                    .AddTo(Disposable);
            }
        })
        .ObserveOnMainThread()
        .Subscribe([this] { Emit(framework::AchievementsInitializedInfo{}); })
        .AddTo(Disposable);
}

void AchievementsController::LoadConfiguration() {
    AllAchievementsConfiguration configuration;
    try {
        configuration = DeserializeJson<AllAchievementsConfiguration>(assets->Read(AssetKey).value_or(""));
    } catch (const JsonException& error) {
        // The configuration then stays without tiers: the loops below do nothing, and Save leaves
        // the player's file alone.
        Log::Error("There are no achievements, because {} is unusable: {}", AssetKey, error.what());
    }

    for (auto& [tier, reward] : configuration.Achievements) {
        if (!IconInfoOf(tier.Type)) continue;
        // The marker is replaced before the tier is copied into either list. Left at -1, the
        // target would count as reached at a counter of zero.
        if (tier.Type == AchievementType::UnlockedTheme && tier.StepCount == EveryTheme)
            tier.StepCount = themes->TotalThemesToUnlockCount();
        tier.Reward = InCoins(rewardables->GetRewardable(reward), tier.Id);
        achievements.push_back(tier);
        // These zero entries let CompletedSteps and LastDisplayedCompletedSteps use at() before a
        // counter has spoken.
        completedStepsByType[tier.Type] = 0;
        lastDisplayedById[tier.Id] = 0;

        // The first tier of a kind opens its row, so rows stand in the order in which the kinds
        // first appear in the file.
        const auto row = RowOf(achievementsByType, tier.Type);
        (row == achievementsByType.end() ? achievementsByType.emplace_back() : *row).push_back(tier);
    }
    // Stable, so tiers with equal targets keep the file's order. GetAchievementTrad takes a tier's
    // rank from its place here.
    for (AchievementList& tiers : achievementsByType)
        std::ranges::stable_sort(tiers, {}, &TessaryAchievement::StepCount);
}

void AchievementsController::LoadSave() {
    // Without a file, every tier was last shown at nothing.
    save = io->SafeReadFileAndConvertIfPresentOrDefault(
        AchievementsSaveDataPath(), DeserializeJson<AchievementsSaveFile>,
        [this] { return AchievementsSaveFile{{}, lastDisplayedById}; }, {.useEncryption = true});
    for (const int id : save.CompletedAchievementIds) {
        const auto tier = std::ranges::find(achievements, id, &TessaryAchievement::Id);
        if (tier != achievements.end()) Append(collected, *tier);
    }
    // Only ids that the configuration knows are taken over, so tiers that are gone do not enter
    // the map.
    for (const auto& [id, steps] : save.LastDisplayedCompletedStepsForAchievement) {
        if (lastDisplayedById.contains(id)) lastDisplayedById[id] = steps;
    }
}

void AchievementsController::SaveCollected() {
    save.CompletedAchievementIds.clear();
    for (const TessaryAchievement& tier : collected.Value()) save.CompletedAchievementIds.push_back(tier.Id);
    Save();
}

// Refreshes only the shown steps and SaveCollected only the ids, though both write the whole file;
// the other half goes out as it last stood in save.
void AchievementsController::SaveLastDisplayedSteps() {
    save.LastDisplayedCompletedStepsForAchievement = lastDisplayedById;
    Save();
}

void AchievementsController::Save() const {
    // Without its configuration the game would forget what the player has collected.
    if (achievements.empty()) return;
    io->WriteJsonFile(save, AchievementsSaveDataPath(), true).LogIfExceptionAndCondition(true);
}

void AchievementsController::UpdateAchievement(const AchievementList& tiers, int value) {
    // Stored before any signal goes out, so a listener that asks for CompletedSteps gets the new
    // value.
    completedStepsByType[tiers.front().Type] = value;
    for (const TessaryAchievement& tier : tiers) {
        // One value can finish several tiers: with targets 10, 50 and 100, a jump to 60 puts the
        // first two in the waiting list. The next value of 61 announces neither again, as both are
        // held there or collected by then.
        if (value >= tier.StepCount && !Holds(waiting.Value(), tier) && !IsCollected(tier)) {
            Append(waiting, tier);
            Emit(AchievementCompletedSignal{tier});
        }
        Emit(AchievementUpdatedSignal{tier});
    }
}

bool AchievementsController::IsCollected(const TessaryAchievement& achievement) const {
    return Holds(collected.Value(), achievement);
}

int AchievementsController::CompletedSteps(const TessaryAchievement& achievement) const {
    // A counter of 60 on a target of 50 reads as 50. The tier's kind must have been loaded, or
    // at() throws.
    return std::min(completedStepsByType.at(achievement.Type), achievement.StepCount);
}

// Taken by value, because a caller may pass an element of the waiting list itself, which Remove
// replaces.
void AchievementsController::Collect(TessaryAchievement achievement) {
    if (IsCollected(achievement)) return;
    balances->TryTransaction(economy::CurrencyType::Coins, economy::CurrencyUpdateReason::EarnFromAchievement,
                             achievement.Coins());
    Remove(waiting, achievement);
    Append(collected, achievement);
    SaveCollected();
    Emit(AchievementCollectedSignal{achievement});
}

int AchievementsController::LastDisplayedCompletedSteps(const TessaryAchievement& achievement) const {
    return lastDisplayedById.at(achievement.Id);
}

void AchievementsController::UpdateLastDisplayedSteps(const TessaryAchievement& achievement) {
    // Kept uncapped, unlike CompletedSteps: 60 on a target of 50 stays 60. It lives in memory
    // until SaveLastDisplayedSteps.
    lastDisplayedById[achievement.Id] = completedStepsByType.at(achievement.Type);
}

void AchievementsController::SetCompletedAchievementsAsNonCollected() {
    std::set<AchievementType> kinds;
    AchievementList picked = collected.Value();
    // insert reports false for a kind seen before, so only the first tier of each kind stays.
    // Collected as Login, Stars, Login, the list keeps the first two.
    std::erase_if(picked, [&](const TessaryAchievement& tier) { return !kinds.insert(tier.Type).second; });

    for (const TessaryAchievement& tier : picked) Remove(collected, tier);
    waiting.SetAndForceNotify({});
    for (const TessaryAchievement& tier : picked) {
        Emit(AchievementCompletedSignal{tier});
        Emit(AchievementUpdatedSignal{tier});
    }
    SaveCollected();
}

std::string AchievementsController::GetAchievementName(const TessaryAchievement& achievement) const {
    return GetAchievementTrad(achievement, "ACHIEVEMENT_NAME_{0}");
}

std::string AchievementsController::GetAchievementDesc(const TessaryAchievement& achievement) const {
    return GetAchievementTrad(achievement, "ACHIEVEMENT_DESC_{0}");
}

std::string AchievementsController::GetAchievementShortDesc(const TessaryAchievement& achievement) const {
    return GetAchievementTrad(achievement, "ACHIEVEMENT_SHORT_DESC_{0}");
}

// A tier may have a text of its own, under the key followed by its rank.
std::string AchievementsController::GetAchievementTrad(const TessaryAchievement& achievement,
                                                       std::string_view baseKey) const {
    // The kind must have a row, as the result is dereferenced at once.
    const AchievementList& tiers = *RowOf(achievementsByType, achievement.Type);
    const auto rank = std::ranges::find(tiers, achievement) - tiers.begin() + 1;
    // The second Stars tier asks for ACHIEVEMENT_NAME_6 with the suffix 2. The starred key is the
    // fallback, and the target fills the text's placeholder.
    const std::string key = Format(baseKey, std::to_underlying(achievement.Type));
    return localization->GetWithOrWithoutSuffix(key, std::to_string(rank), "*" + key + "*",
                                                {localization->GetNumberStringFormat(achievement.StepCount)});
}

}  // namespace tessary::meta
