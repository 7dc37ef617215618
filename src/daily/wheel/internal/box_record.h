#pragma once

#include "daily/wheel/daily_reward_signals.h"
#include "economy/rewards/rewardables.h"

namespace tessary::daily {

struct BoxIndexAndRewardableJson {
    /// Throws std::out_of_range for a reward that is neither a currency nor a timed discount.
    static BoxIndexAndRewardableJson From(const DailyRewardBoxOpenInfo& box);

    int BoxIndex = 0;
    economy::RewardableJson Rewardable;

    void Fields(JsonFields& json) { json("BoxIndex", BoxIndex)("Rewardable", Rewardable); }
};

/// The spins of the current interval, as they are stored.
struct AllBoxAndRewardsSave {
    std::vector<BoxIndexAndRewardableJson> BoxList;
    std::vector<economy::RewardableJson> PossibleRewards;
    /// A video has been watched since the last spin.
    bool SeenAds = false;

    void Fields(JsonFields& json) { json("BoxList", BoxList)("PossibleRewards", PossibleRewards)("SeenAds", SeenAds); }
};

}  // namespace tessary::daily
