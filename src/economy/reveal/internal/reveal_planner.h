/*
 * Declares the step between a reward request and the overlay that shows it. The request's type
 * picks the private method that builds the plan, with texts and pictures drawn from the injected
 * services. The planner keeps no results between calls, so each plan depends on the request and on
 * what those services return.
 */
#pragma once

#include "economy/currencies/currencies.h"
#include "economy/discounts/timed_discounts.h"
#include "economy/reveal/internal/animation_rewards_exposer.h"
#include "economy/reveal/internal/reveal_plan.h"
#include "framework/localization/localization_manager.h"
#include "platform/container/inject.h"
#include "platform/engine/services.h"

namespace tessary::economy {

/// Turns a request into pictures and texts.
class RevealPlanner {
public:
    /// Throws for a request that makes no sense.
    RevealPlan SetRewardAnimationConfig(const AnimationRewardConfig& config) const;

private:
    RevealPlan CoinsPlan(const AnimationRewardConfig& config, std::string container, double coinsStart) const;
    RevealPlan BonusPlan(const AnimationRewardConfig& config, CurrencyType bonus, std::string_view descriptionKey,
                         std::string container) const;
    RevealPlan DiscountPlan(const AnimationRewardConfig& config, std::string container) const;
    RevealPlan DescribedBundlePlan(const AnimationRewardConfig& config) const;

    Inject<ICurrenciesCurrentValueController> currencies;
    Inject<ITimedDiscountLocalizationService> discountTexts;
    Inject<framework::ILocalizationManager> localization;
    Inject<IAssets> assets;
    // Asked just for the time of the coin signal; dressing the stage is left to the plan's user.
    Inject<AnimationRewardsExposer> overlay{"AnimationRewards"};
};

}  // namespace tessary::economy
