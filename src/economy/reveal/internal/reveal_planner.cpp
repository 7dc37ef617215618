#include "economy/reveal/internal/reveal_planner.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "economy/rewards/reward_icons.h"
#include "platform/enum_name.h"
#include "platform/log.h"

namespace tessary::economy {
namespace {

constexpr const char* GiftBox = "gift";
constexpr const char* FallbackAvatar = "fragment";

template <class Kind>
const Kind& OnlyReward(const AnimationRewardConfig& config) {
    const Kind* reward = config.Rewards.empty() ? nullptr : config.Rewards.front()->As<Kind>();
    if (!reward) throw std::invalid_argument("Incorrect reward type");
    return *reward;
}

std::string ChestOf(AnimationRewardBundleType model) {
    if (model < AnimationRewardBundleType::Stone || model > AnimationRewardBundleType::Diamond) {
        throw std::out_of_range("Incorrect bundle type, set as " + EnumName(model));
    }
    return "chest-" + ToLower(EnumName(model));
}

void SortBundleBonuses(std::vector<RevealPrize>& bonuses) {
    using enum CurrencyType;
    if (bonuses.size() > 3) throw std::invalid_argument("We have more than 3 rewards in the bundle, that shouldn't happen");

    const std::array order = bonuses.size() == 3 ? std::array{BonusRevealWord, BonusTripleHint, BonusShuffle, BonusHint}
                                                 : std::array{BonusHint, BonusRevealWord, BonusTripleHint, BonusShuffle};
    const auto rank = [&order](const RevealPrize& prize) { return std::ranges::find(order, prize.Stock); };
    for (const RevealPrize& prize : bonuses) {
        if (rank(prize) == order.end()) throw std::invalid_argument("Incorrect currency type " + ToString(*prize.Stock));
    }
    std::ranges::sort(bonuses, {}, rank);
    if (std::ranges::adjacent_find(bonuses, {}, &RevealPrize::Stock) != bonuses.end()) {
        throw std::invalid_argument("We have two same currencies in the bundle, that shouldn't happen");
    }
}

RevealPlan AvatarPlan(const AnimationRewardConfig& config) {
    RevealPlan plan{.Style = config.Type == AnimationType::AvatarGoldSingle ? PrizeStyle::GoldAvatar : PrizeStyle::Avatar};
    for (const std::string& picture : config.AssetsAddress) plan.Prizes.push_back({picture});

    const size_t count = plan.Prizes.size();
    if (config.Type == AnimationType::AvatarCommonMultiple) {
        if (count != 2 && count != 4 && count != 6) throw std::invalid_argument(Format("Avatar Part Number not configured {0}", count));
    } else if (count != 1) {
        Log::Error("Animation rewards config incorrects parameters AnimationType.{} animation {}/1", EnumName(config.Type), count);
        plan.Prizes = {{FallbackAvatar}};
    }
    return plan;
}

}  // namespace

RevealPlan RevealPlanner::Plan(const AnimationRewardConfig& config) const {
    using enum AnimationType;
    if (config.Type != Bundle && config.Rewards.size() > 1) throw std::invalid_argument("Only a bundle reveals several rewards");

    constexpr std::string_view hintKey = "Rewards_Hint_Description";
    constexpr std::string_view revealKey = "Rewards_Reveal_Description";
    constexpr std::string_view tripleHintKey = "Rewards_TripleHint_Description";
    switch (config.Type) {
        case Coins: return CoinsPlan(config, {});
        case GiftCoins: return CoinsPlan(config, GiftBox);
        case TreasureChest: return CoinsPlan(config, "chest");
        case Hint: return BonusPlan(config, CurrencyType::BonusHint, hintKey, {});
        case GiftHint: return BonusPlan(config, CurrencyType::BonusHint, hintKey, GiftBox);
        case Reveal: return BonusPlan(config, CurrencyType::BonusRevealWord, revealKey, {});
        case GiftReveal: return BonusPlan(config, CurrencyType::BonusRevealWord, revealKey, GiftBox);
        case TripleHint: return BonusPlan(config, CurrencyType::BonusTripleHint, tripleHintKey, {});
        case GiftTripleHint: return BonusPlan(config, CurrencyType::BonusTripleHint, tripleHintKey, GiftBox);
        case GiftTripleStars: return BonusPlan(config, CurrencyType::TripleStars, "TripleStars_Popup_Desc", GiftBox);
        case GiftBonusWord: return DiscountPlan(config, GiftBox);
        case Bundle: return BundlePlan(config);
        case AvatarCommonMultiple:
        case AvatarCommonSingle:
        case AvatarGoldSingle: return AvatarPlan(config);
        default: throw std::out_of_range("Type");
    }
}

RevealPlan RevealPlanner::CoinsPlan(const AnimationRewardConfig& config, std::string container) const {
    const Currency& coins = OnlyReward<Currency>(config);
    const RevealPrize prize = PrizeOf(coins);
    return {.Container = std::move(container),
            .Coins = prize,
            .Title = prize.Label + " " + currencies->GetCurrencyName(CurrencyType::Coins),
            .Description = localization->Get("Rewards_Coins_Description", "", localization->GetNumberStringFormat(coins.Amount))};
}

RevealPlan RevealPlanner::BonusPlan(const AnimationRewardConfig& config, CurrencyType bonus, std::string_view descriptionKey,
                                    std::string container) const {
    if (config.Discount) return DiscountPlan(config, std::move(container));

    const int amount = OnlyReward<Currency>(config).Amount;
    return {.Container = std::move(container),
            .Prizes = {PrizeOf({bonus, amount})},
            .Title = currencies->GetCurrencyName(bonus),
            .Description = localization->Get(descriptionKey, "", localization->GetNumberStringFormat(amount))};
}

RevealPlan RevealPlanner::DiscountPlan(const AnimationRewardConfig& config, std::string container) const {
    const TimedDiscount& discount = OnlyReward<TimedDiscount>(config);
    auto [title, description] = discountTexts->GetLocalizationText(discount);
    return {.Container = std::move(container),
            .Prizes = {{std::string(IconOf(discount)), localization->Get("TimedDiscount_Popup_PlusMinutes", "*{0} min*", discount.Duration)}},
            .Style = PrizeStyle::Discount,
            .Title = std::move(title),
            .Description = std::move(description)};
}

RevealPlan RevealPlanner::BundlePlan(const AnimationRewardConfig& config) const {
    RevealPlan plan{.Container = ChestOf(config.BundleType)};
    for (const Rewardable& reward : config.Rewards) {
        const auto* currency = reward->As<Currency>();
        if (!currency) throw std::invalid_argument("Reward is not a currency");
        if (currency->CurrencyType != CurrencyType::Coins) {
            plan.Prizes.push_back(PrizeOf(*currency));
        } else if (!plan.Coins) {
            plan.Coins = PrizeOf(*currency);
        }
    }
    SortBundleBonuses(plan.Prizes);
    return plan;
}

RevealPrize RevealPlanner::PrizeOf(const Currency& currency) const {
    return {std::string(IconOf(currency)), "+" + localization->GetNumberStringFormat(currency.Amount), currency.CurrencyType, currency.Amount};
}

}  // namespace tessary::economy
