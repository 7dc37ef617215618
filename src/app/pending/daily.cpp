/*
 * Stands in for the daily rewards: the state interfaces describe a reward that is never available,
 * the reward streams stay silent, and the two startup requests are answered at once so that
 * startup does not wait for them.
 */
#include "app/pending/pending.h"
#include "daily/reward_grant_signals.h"
#include "daily/wheel/daily_reward.h"
#include "framework/startup/startup_signals.h"

namespace tessary::app::pending {
namespace {

struct NoDailyReward final : daily::IDailyRewardStatusController,
                             daily::IDailyRewardCountController,
                             daily::IDailyRewardConfigurationController,
                             daily::IDailyRewardAvailableController {
    const IReadOnlyReactiveProperty<daily::DailyRewardConfiguration>& Configuration() const override {
        return configuration;
    }
    bool FreeSpinAvailable() const override { return false; }
    const IReadOnlyReactiveProperty<bool>& Available() const override { return available; }
    const IReadOnlyReactiveProperty<int>& Count() const override { return count; }

    // Left at its default, as is the count; both exist so that callers can subscribe as usual.
    ReactiveProperty<bool> available;
    ReactiveProperty<int> count;
    // The configuration names level 4 as the first with a reward, but reaching it changes nothing,
    // since Available and FreeSpinAvailable do not look at the level.
    ReactiveProperty<daily::DailyRewardConfiguration> configuration{{.AvailableFromLevel = 4}};
};

}  // namespace

void InstallDaily(Container& container) {
    BindSilent<daily::ISingleDailyRewardConsumedStream>(container);
    BindSilent<daily::DailyPuzzleEndGameReward>(container);
    BindSilent<daily::PremiumDailyRewardSpinConsumed>(container);
    // A request and its reply, in that order; the premium reward has a pair of its own.
    AnswerAtOnce<framework::WantToInitializeDailyRewardInfo, framework::DailyRewardInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializePremiumDailyRewardInfo, framework::PremiumDailyRewardInitializedInfo>(
        container);
    BindStandIn<NoDailyReward, daily::IDailyRewardStatusController, daily::IDailyRewardCountController,
                daily::IDailyRewardConfigurationController, daily::IDailyRewardAvailableController>(container);
}

}  // namespace tessary::app::pending
