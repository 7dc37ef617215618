/*
 * Reads the wheel's rules from the remote-style config values, works out whether the wheel is open
 * to this player, and counts the visits. The start-up step triggers the reading; the resulting
 * configuration is combined with the player's save to give the availability, which follows later
 * changes of either. The visit count lives in the preferences and is mirrored in a property for
 * listeners.
 */
#include "daily/wheel/internal/status_controllers.h"

#include "daily/internal/wheel_table.h"
#include "levels/config/default_config_keys.h"
#include "platform/storage/preference_store.h"

namespace tessary::daily {
namespace {

namespace Keys = levels::DefaultConfigKeys;

struct DailyRewardAvailableRewardsJson {
    std::vector<economy::RewardableProbabilityJson> Rewards;

    void Fields(JsonFields& json) { json("rws", Rewards); }
};

}  // namespace

void DailyRewardConfigurationController::InitializeController() {
    startUpStep
        ->Subscribe([this] {
            // Set before the signal goes out, so whoever reacts to the end of this step can
            // already read the configuration.
            configuration.SetAndForceNotify(Read());
            Emit(framework::DailyRewardInitializedInfo{});
        })
        .AddTo(Disposable);
}

DailyRewardConfiguration DailyRewardConfigurationController::Read() const {
    const auto parse = [this](std::string_view text) { return ParseTable(text); };
    return {.FeatureAvailable = config->GetBoolValue(Keys::DailyRewardAvailable),
            .TimeInterval = static_cast<double>(config->GetIntValue(Keys::DailyRewardInterval)),
            .DisplayAutomaticallyPopup = config->GetBoolValue(Keys::DailyRewardDisplayAutomatically),
            .SendNotificationAvailable = config->GetBoolValue(Keys::DailyRewardSendNotificationAvailble),
            .RewardsAndWeights = ReadWheelTable(*config, Keys::DailyRewardValues, parse),
            .AvailableFromLevel = config->GetIntValue(Keys::DailyRewardMinLevelToShow)};
}

std::vector<RewardAndWeight> DailyRewardConfigurationController::ParseTable(std::string_view text) const {
    std::vector<RewardAndWeight> table;
    for (const auto& entry : DeserializeJson<DailyRewardAvailableRewardsJson>(text).Rewards) {
        // Entries for which no reward can be built are left out, and the other weights stay as
        // they are: of 50, 30 and 20, losing the last leaves 50 and 30, not a total of 100.
        if (auto reward = BuildWheelReward(*rewardables, entry.Reward))
            table.push_back({entry.Percent, std::move(reward)});
    }
    return table;
}

void DailyRewardStatusController::InitializeController() {
    const auto isOpenTo = [](const DailyRewardConfiguration& rules, const levels::UserSaveDataPtr& save) {
        // The save holds the index of a completed level, hence the offset of one: with
        // AvailableFromLevel at 5, an index of 4 opens the wheel and 3 does not.
        return rules.FeatureAvailable && save->MaxLevelIndexCompleted() >= rules.AvailableFromLevel - 1;
    };
    // Nothing is published until both the configuration and a save have arrived. Notification is
    // forced, so a repeated true also reaches the availability controller and makes it check the
    // time again.
    wheel->Configuration()
        .CombineLatest(*saves, isOpenTo)
        .Subscribe([this](bool open) { available.SetAndForceNotify(open); })
        .AddTo(Disposable);
}

void SaveDailyRewardCountController::InitializeController() {
    using DailyRewardPlayerPrefKeys::DailyRewardConsumedCountPrefKey;
    count.Set(PreferenceStore::GetInt(DailyRewardConsumedCountPrefKey));
    visitEnded
        ->Subscribe([this] {
            const int visits = PreferenceStore::GetInt(DailyRewardConsumedCountPrefKey) + 1;
            // Stored before the property changes, so a listener of the count finds the same number
            // in the preferences.
            PrefsHelper::SetAndSaveInt(DailyRewardConsumedCountPrefKey, visits);
            count.Set(visits);
        })
        .AddTo(Disposable);
}

}  // namespace tessary::daily
