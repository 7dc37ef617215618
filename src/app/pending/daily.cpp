#include "app/pending/pending.h"
#include "daily/wheel/daily_reward.h"
#include "framework/startup/startup_signals.h"

namespace tessary::app::pending {
namespace {

struct NoDailyReward final : daily::IDailyRewardStatusController, daily::IDailyRewardCountController {
    const IReadOnlyReactiveProperty<bool>& Available() const override { return available; }
    const IReadOnlyReactiveProperty<int>& Count() const override { return count; }

    ReactiveProperty<bool> available;
    ReactiveProperty<int> count;
};

}  // namespace

void InstallDaily(Container& container) {
    AnswerAtOnce<framework::WantToInitializeDailyRewardInfo, framework::DailyRewardInitializedInfo>(container);
    AnswerAtOnce<framework::WantToInitializePremiumDailyRewardInfo, framework::PremiumDailyRewardInitializedInfo>(container);
    if (!container.HasBinding<daily::IDailyRewardStatusController>()) container.Bind<NoDailyReward>().As<daily::IDailyRewardStatusController>();
    if (!container.HasBinding<daily::IDailyRewardCountController>()) container.Bind<NoDailyReward>().As<daily::IDailyRewardCountController>();
}

}  // namespace tessary::app::pending
