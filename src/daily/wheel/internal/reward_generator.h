#pragma once

#include <optional>

#include "daily/wheel/daily_reward.h"
#include "debug/cheats/wheel_cheats.h"
#include "framework/core/controller.h"
#include "platform/random.h"

namespace tessary::daily {

/// Draws the daily wheel's reward, unless the debug panel has chosen it.
class DailyRewardGenerator final : public AbstractController {
public:
    economy::Rewardable GetRandomAvailableReward();

private:
    void InitializeController() override;
    economy::Rewardable RewardFor(debug::NextDailyReward choice) const;

    std::optional<debug::NextDailyReward> chosen;

    Inject<IDailyRewardConfigurationController> wheel;
    Inject<debug::IDebugConsoleDailyRewardController> cheats;
    Inject<IRandom> random;
};

}  // namespace tessary::daily
