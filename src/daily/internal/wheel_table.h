#pragma once

#include "economy/rewards/rewardables.h"
#include "levels/config/config_values.h"
#include "platform/log.h"

namespace tessary::daily {

/// What `parse` makes of the configuration value `key`. Start-up waits for the wheels, and a wheel needs something to
/// pay, so the built-in table stands in for one that is malformed or empty.
template <class Parse>
auto ReadWheelTable(const levels::IConfigValuesService& config, std::string_view key, Parse parse) {
    try {
        if (auto table = parse(config.GetStringValue(key)); !table.empty()) return table;
        Log::Error("\"{}\" holds no reward: using the built-in table", key);
    } catch (const JsonException& error) {
        Log::Error("\"{}\" is malformed ({}): using the built-in table", key, error.what());
    }
    return parse(levels::ConfigValues::Defaults().GetStringValue(key));
}

/// Null, with a warning, for a reward that the game does not know.
inline economy::Rewardable BuildWheelReward(const economy::IRewardablesController& rewardables,
                                            const economy::RewardableJson& description) {
    economy::Rewardable reward = rewardables.GetRewardable(description);
    if (!reward) {
        Log::Warning("#DAILY_REWARD# Something went wrong while trying to parse reward, skipping it ! ({})",
                     SerializeJson(description));
    }
    return reward;
}

}  // namespace tessary::daily
