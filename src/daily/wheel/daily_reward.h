#pragma once

#include "platform/reactive/subject.h"

namespace tessary::daily {

struct DailyRewardConfiguration {
    bool FeatureAvailable = false;
    /// Whether the home menu opens the wheel by itself while a free spin waits.
    bool DisplayAutomaticallyPopup = false;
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
    /// The feature is on and the player has reached its level.
    virtual const IReadOnlyReactiveProperty<bool>& Available() const = 0;
};

class IDailyRewardCountController {
public:
    virtual ~IDailyRewardCountController() = default;
    /// The daily rewards consumed so far.
    virtual const IReadOnlyReactiveProperty<int>& Count() const = 0;
};

class IDailyRewardAvailableController {
public:
    virtual ~IDailyRewardAvailableController() = default;
    virtual bool FreeSpinAvailable() const = 0;
};

}  // namespace tessary::daily
