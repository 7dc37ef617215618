#pragma once

#include "economy/rewards/rewardable.h"
#include "platform/reactive/observable.h"

namespace tessary::daily {

/// A spin starts. The stored record calls each spin a box.
struct DailyRewardBoxOpenInfo {
    /// From 0 at each visit of the wheel.
    int BoxIndex = 0;
    economy::Rewardable Reward;
};

/// The first spin of the interval has landed.
struct DailyRewardFreeSpinConsumed {};

/// The player leaves the wheel, whether or not it was spun.
struct EveryDailyRewardConsumedSignal {};
using IEveryDailyRewardConsumedStream = IObservable<EveryDailyRewardConsumedSignal>;

struct WantToOpenPremiumDailyRewardFromClassicDailyReward {};

}  // namespace tessary::daily
