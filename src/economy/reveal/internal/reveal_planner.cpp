/*
 * Turns a reward request into a RevealPlan by its type. Each case names the box, the currency and
 * the text key, and a private method fills in the prizes and the localized texts; bundles and
 * avatars go to their own plan functions. The overlay is asked when its opening lets the coins
 * out, and only for requests with both a box and coins. Requests with the wrong number or kind of
 * rewards end in an exception, so a returned plan is complete.
 */
#include "economy/reveal/internal/reveal_planner.h"

#include <algorithm>
#include <stdexcept>

#include "economy/rewards/reward_icons.h"

namespace tessary::economy {
namespace {

constexpr const char* GiftBox = "gift";

// Takes the first reward as the wanted kind; an empty list and a reward of another kind end in the
// same exception. The reference points at the request's own reward and must not outlive it.
template <class Kind>
const Kind& OnlyReward(const AnimationRewardConfig& config) {
    const Kind* reward = config.Rewards.empty() ? nullptr : config.Rewards.front()->As<Kind>();
    if (!reward) throw std::invalid_argument("Incorrect reward type");
    return *reward;
}

}  // namespace

RevealPlan RevealPlanner::SetRewardAnimationConfig(const AnimationRewardConfig& config) const {
    using enum AnimationType;
    // Checked before the switch so that OnlyReward can take the first reward without silently
    // dropping others.
    if (config.Type != Bundle && config.Rewards.size() > 1)
        throw std::invalid_argument("Only a bundle reveals several rewards");

    constexpr std::string_view hintKey = "Rewards_Hint_Description";
    constexpr std::string_view revealKey = "Rewards_Reveal_Description";
    constexpr std::string_view tripleHintKey = "Rewards_TripleHint_Description";
    switch (config.Type) {
        case Coins: return CoinsPlan(config, {}, 0);
        // Without a coin signal the offset is the lowest number; raised to 0, it lets the coins
        // out as the box starts to open. A bundle differs here: its coins then stay inside.
        case GiftCoins: return CoinsPlan(config, GiftBox, std::max(overlay->CoinStartOffset(), 0.0));
        case TreasureChest: return CoinsPlan(config, "chest", std::max(overlay->CoinStartOffset(), 0.0));
        case Hint: return BonusPlan(config, CurrencyType::BonusHint, hintKey, {});
        case GiftHint: return BonusPlan(config, CurrencyType::BonusHint, hintKey, GiftBox);
        case Reveal: return BonusPlan(config, CurrencyType::BonusRevealWord, revealKey, {});
        case GiftReveal: return BonusPlan(config, CurrencyType::BonusRevealWord, revealKey, GiftBox);
        case TripleHint: return BonusPlan(config, CurrencyType::BonusTripleHint, tripleHintKey, {});
        case GiftTripleHint: return BonusPlan(config, CurrencyType::BonusTripleHint, tripleHintKey, GiftBox);
        case GiftTripleStars: return BonusPlan(config, CurrencyType::TripleStars, "TripleStars_Popup_Desc", GiftBox);
        case GiftBonusWord: return DiscountPlan(config, GiftBox);
        case Bundle: return DescribedBundlePlan(config);
        // The avatar kinds take their pictures from AssetsAddress, not from Rewards, and
        // AvatarPlan settles layout and style by the type.
        case AvatarCommonMultiple:
        case AvatarCommonSingle:
        case AvatarGoldSingle: return AvatarPlan(config, *assets);
        default: throw std::out_of_range("Type");
    }
}

RevealPlan RevealPlanner::CoinsPlan(const AnimationRewardConfig& config, std::string container,
                                    double coinsStart) const {
    const Currency& coins = OnlyReward<Currency>(config);
    const std::string amount = localization->GetNumberStringFormat(coins.Amount);
    RevealPrize prize = PrizeOf(coins);
    // Replaces the label made by PrizeOf, so that the prize, the title and the description show
    // the number in one localized form.
    prize.Label = "+" + amount;
    // Not the currency's name, which is capitalized as a label: the title reads as a phrase.
    return {.Container = std::move(container),
            .Coins = prize,
            .CoinsStart = coinsStart,
            .Title = localization->Get("Rewards_Coins_Title", "*+{0}\u00a0coins*", amount),
            .Description = localization->Get("Rewards_Coins_Description", "", amount)};
}

RevealPlan RevealPlanner::BonusPlan(const AnimationRewardConfig& config, CurrencyType bonus,
                                    std::string_view descriptionKey, std::string container) const {
    // A request can grant a discount on the bonus instead of an amount of it. Its reward must then
    // be a TimedDiscount, and `bonus` and `descriptionKey` go unused.
    if (config.Discount) return DiscountPlan(config, std::move(container));

    const int amount = OnlyReward<Currency>(config).Amount;
    return {.Container = std::move(container),
            .Prizes = {PrizeOf({bonus, amount})},
            .Title = currencies->GetCurrencyName(bonus),
            .Description = localization->Get(descriptionKey, "", localization->GetNumberStringFormat(amount))};
}

RevealPlan RevealPlanner::DiscountPlan(const AnimationRewardConfig& config, std::string container) const {
    // The prize gets no Stock, since minutes of a discount add to no balance. Its label is the
    // duration: 30 gives "*30 min*" with the default text.
    const TimedDiscount& discount = OnlyReward<TimedDiscount>(config);
    auto [title, description] = discountTexts->GetLocalizationText(discount);
    return {.Container = std::move(container),
            .Prizes = {{std::string(IconOf(discount)),
                        localization->Get("TimedDiscount_Popup_PlusMinutes", "*{0} min*", discount.Duration)}},
            .Style = PrizeStyle::Discount,
            .Title = std::move(title),
            .Description = std::move(description)};
}

RevealPlan RevealPlanner::DescribedBundlePlan(const AnimationRewardConfig& config) const {
    // The offset is looked for only where there are coins to fly.
    const bool hasCoins = std::ranges::any_of(config.Rewards, [](const Rewardable& reward) {
        const auto* currency = reward->As<Currency>();
        return currency && currency->CurrencyType == CurrencyType::Coins;
    });
    RevealPlan plan = BundlePlan(config, hasCoins ? overlay->CoinStartOffset() : 0);
    // Empty both when the bundle has no coins and when the opening has no coin signal above zero.
    // In the other case title and description stay empty.
    if (!plan.CoinsStart) {
        // Without flying coins the chest just opens: it says what it holds, under a ribbon that is not shown.
        plan.Description = localization->Get("Rewards_Bundle_Description");
        plan.Title = localization->Get("Rewards_Bundle_Description2");
    }
    return plan;
}

}  // namespace tessary::economy
