#pragma once

#include <optional>

#include "debug/cheats/wheel_cheats.h"
#include "economy/rewards/rewardables.h"
#include "framework/core/controller.h"
#include "framework/core/replays.h"
#include "framework/startup/startup_signals.h"
#include "levels/config/config_values.h"
#include "platform/random.h"

namespace tessary::daily {

struct RewardsAndWeight {
    int Weight = 0;
    /// Several make a bundle. Empty when the game knows none of them.
    std::vector<economy::Rewardable> Rewards;
};

/// One entry per segment, in the wheel's order.
using PremiumDailyRewardConfiguration = std::vector<RewardsAndWeight>;

class PremiumDailyRewardConfigurationController final : public AbstractController,
                                                        public Replays<framework::PremiumDailyRewardInitializedInfo> {
public:
    /// Has no value until its start-up step.
    const IReadOnlyReactiveProperty<PremiumDailyRewardConfiguration>& Configuration() const { return table; }

private:
    void InitializeController() override;
    PremiumDailyRewardConfiguration ParseTable(std::string_view text) const;

    ReactiveProperty<PremiumDailyRewardConfiguration> table =
        ReactiveProperty<PremiumDailyRewardConfiguration>::WithoutValue();

    Inject<IObservable<framework::WantToInitializePremiumDailyRewardInfo>> startUpStep;
    Inject<levels::IConfigValuesService> config;
    Inject<economy::IRewardablesController> rewardables;
};

struct RewardsAndIndex {
    std::vector<economy::Rewardable> Rewards;
    int WheelIndex = 0;
};

/// Draws the premium wheel's entry, unless the debug panel has chosen one that the table holds.
class PremiumDailyRewardRewardGenerator final : public AbstractController {
public:
    /// Throws std::logic_error before the start-up step.
    RewardsAndIndex GetRandomReward();

private:
    void InitializeController() override;

    std::optional<debug::NextPremiumDailyReward> chosen;

    Inject<PremiumDailyRewardConfigurationController> wheel;
    Inject<debug::IDebugConsolePremiumDailyRewardController> cheats;
    Inject<IRandom> random;
};

}  // namespace tessary::daily
