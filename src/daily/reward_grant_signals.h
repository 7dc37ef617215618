#pragma once

#include <vector>

#include "economy/rewards/rewardable.h"
#include "platform/reactive/observable.h"

// How the daily features hand over what the player wins. The economy listens and credits it.
namespace tessary::daily {

/// Each reward drawn on the daily wheel, as its spin starts.
struct ISingleDailyRewardConsumedStream : IObservable<economy::Rewardable> {};

/// Each gift of the daily puzzle that the player takes.
struct DailyPuzzleEndGameReward {
    economy::Rewardable Reward;
};

/// Each landed spin of the premium wheel.
struct PremiumDailyRewardSpinConsumed {
    std::vector<economy::Rewardable> Rewards;
};

}  // namespace tessary::daily
