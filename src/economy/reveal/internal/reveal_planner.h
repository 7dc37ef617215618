#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/currencies/currencies.h"
#include "economy/discounts/timed_discounts.h"
#include "economy/reveal/animation_rewards.h"
#include "framework/localization/localization_manager.h"
#include "platform/container/inject.h"

namespace tessary::economy {

struct RevealPrize {
    /// A picture's key, or an emoji.
    std::string Picture;
    std::string Label{};
    /// The balance that its button shows, and how much it adds to that.
    std::optional<CurrencyType> Stock{};
    int Amount = 0;
};

enum class PrizeStyle { Bonus, Discount, Avatar, GoldAvatar };

/// What a request puts on the overlay.
struct RevealPlan {
    /// What opens first: "gift", the picture of a chest, or nothing.
    std::string Container{};
    /// These fly to the counter.
    std::optional<RevealPrize> Coins{};
    /// These fly each to its own button, or, as avatars, all to the profile button.
    std::vector<RevealPrize> Prizes{};
    PrizeStyle Style = PrizeStyle::Bonus;
    /// Without a title there is no ribbon.
    std::string Title{};
    std::string Description{};

    bool GoesToProfile() const { return Style == PrizeStyle::Avatar || Style == PrizeStyle::GoldAvatar; }
};

class RevealPlanner {
public:
    /// Throws for a request that makes no sense.
    RevealPlan Plan(const AnimationRewardConfig& config) const;

private:
    RevealPlan CoinsPlan(const AnimationRewardConfig& config, std::string container) const;
    RevealPlan BonusPlan(const AnimationRewardConfig& config, CurrencyType bonus, std::string_view descriptionKey, std::string container) const;
    RevealPlan DiscountPlan(const AnimationRewardConfig& config, std::string container) const;
    RevealPlan BundlePlan(const AnimationRewardConfig& config) const;
    RevealPrize PrizeOf(const Currency& currency) const;

    Inject<ICurrenciesCurrentValueController> currencies;
    Inject<ITimedDiscountLocalizationService> discountTexts;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::economy
