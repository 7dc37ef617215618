#pragma once

#include <vector>

#include "economy/rewards/rewardable.h"
#include "platform/reactive/subject.h"
#include "platform/text/date_time.h"

namespace tessary::daily {

struct RewardAndWeight {
    int Weight = 0;
    economy::Rewardable Reward;
};

struct DailyRewardConfiguration {
    bool FeatureAvailable = false;
    /// Hours from one free spin to the next.
    double TimeInterval = 0;
    /// Whether the home menu opens the wheel by itself while a free spin waits.
    bool DisplayAutomaticallyPopup = false;
    bool SendNotificationAvailable = false;
    /// Never empty.
    std::vector<RewardAndWeight> RewardsAndWeights{};
    int AvailableFromLevel = 0;
};

class IDailyRewardConfigurationController {
public:
    virtual ~IDailyRewardConfigurationController() = default;
    /// Has no value until its start-up step.
    virtual const IReadOnlyReactiveProperty<DailyRewardConfiguration>& Configuration() const = 0;
};

class IDailyRewardStatusController {
public:
    virtual ~IDailyRewardStatusController() = default;
    /// The feature is on and the player has reached its level. Also notifies at each change of the user save.
    virtual const IReadOnlyReactiveProperty<bool>& Available() const = 0;
};

class IDailyRewardCountController {
public:
    virtual ~IDailyRewardCountController() = default;
    /// The visits of the wheel so far.
    virtual const IReadOnlyReactiveProperty<int>& Count() const = 0;
};

struct RewardAvailabilityUpdate {
    bool Available = false;
    /// When the next free spin is due, in local time.
    DateTime NextDateRewardAvailable;
};

/// The spins of the current interval, which starts with the free one.
class IDailyRewardAvailableController {
public:
    virtual ~IDailyRewardAvailableController() = default;
    /// Notifies at every check.
    virtual const IReadOnlyReactiveProperty<RewardAvailabilityUpdate>& AvailabilityUpdate() const = 0;
    /// Starts a new interval if the last one is over.
    virtual void CheckAvailability() = 0;
    virtual bool FreeSpinAvailable() const = 0;
    virtual int RewardedAdSpinAvailableCount() const = 0;
};

namespace DailyRewardPlayerPrefKeys {
inline constexpr const char* LastConsumedDailyRewardTimePlayerPrefKey = "DailyReward_LastConsumedDateTime";
inline constexpr const char* DailyRewardConsumedBoxInfo = "DailyReward_ConsumeBoxInfo";
inline constexpr const char* DailyRewardConsumedCountPrefKey = "DailyReward_ConsumedCount";
}  // namespace DailyRewardPlayerPrefKeys

}  // namespace tessary::daily
