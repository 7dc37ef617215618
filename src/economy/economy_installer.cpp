/*
 * Registers the economy's classes with the container through four installers: rewards, currencies,
 * discounts and the reveal. Controllers and streams go through helpers of their own, while plain
 * services are bound directly. The types listed after a controller are the interfaces that it is
 * injected as.
 */
#include "economy/economy_installer.h"

#include "economy/currencies/internal/currencies_analytic_controller.h"
#include "economy/currencies/internal/currencies_current_value_controller.h"
#include "economy/currencies/internal/currencies_rewardable_controller.h"
#include "economy/currencies/internal/currency_animation_controller.h"
#include "economy/currencies/internal/increment_soft_currency_animation_stream.h"
#include "economy/discounts/internal/new_timed_discount_stream.h"
#include "economy/discounts/internal/timed_discount_localization_service.h"
#include "economy/discounts/internal/timed_discount_status_controller.h"
#include "economy/reveal/internal/animation_rewards_controller.h"
#include "economy/rewards/internal/rewardables_controller.h"
#include "economy/rewards/internal/rewardables_current_value_controller.h"

namespace tessary::economy {

void GameRewardableInstaller::InstallBindings(Container& container) const {
    BindController<RewardablesController, IRewardablesController>(container);
    BindController<RewardablesCurrentValueController, IRewardablesCurrentValueController>(container);
}

void CurrenciesGameInstaller::InstallBindings(Container& container) const {
    BindController<CurrenciesCurrentValueController, ICurrenciesBalanceController, ICurrenciesCurrentValueController>(
        container);
    BindController<CurrenciesAnalyticController>(container);
    BindController<CurrenciesRewardableController>(container);
    container.Bind<CurrenciesPreferenceKeys>();
    // Bound as itself, as it has no interface.
    container.Bind<SoftCurrencyMaxGaugeService>();
}

void DiscountStatusInstaller::InstallBindings(Container& container) const {
    // Missions and quizzes push their wins into these two subjects. NewTimedDiscountStream merges
    // them with the other sources, and TimedDiscountStatusController listens to the result, so a
    // win reaches the status without its feature knowing the controller.
    container.BindSubject<CollectTimedDiscountRewardFromMission>();
    container.BindSubject<TimedDiscountRewardFromQuiz>();
    BindStream<NewTimedDiscountStream>(container);
    BindController<TimedDiscountStatusController, ITimedDiscounts>(container);
    container.Bind<TimedDiscountLocalizationService>().As<ITimedDiscountLocalizationService>();
}

void AnimationRewardsInstaller::InstallBindings(Container& container) const {
    BindStream<IncrementSoftCurrencyAnimationStream>(container);
    BindController<CurrencyAnimationController>(container);
    BindController<AnimationRewardsController, IAnimationRewardsController>(container);
    container.Bind<RevealPlanner>();
    // Exposes the controller's Status on its own, as a reactive property or a plain observable, so
    // that a consumer can follow reveals without depending on the controller.
    container
        .BindFrom<IReadOnlyReactiveProperty<AnimationRewardsStatus>, AnimationRewardsController>(
            &AnimationRewardsController::Status)
        .As<IObservable<AnimationRewardsStatus>>();
}

}  // namespace tessary::economy
