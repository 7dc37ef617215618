/*
 * Picks the picture key for a currency, a discount or any reward. The overload for rewards finds
 * the actual kind and hands currencies and discounts to the other two, except coins, whose picture
 * depends on the amount. The returned views point at string literals, so they stay valid for the
 * whole run.
 */
#include "economy/rewards/reward_icons.h"

#include <stdexcept>

namespace tessary::economy {
namespace {

// The bounds belong to the larger heap: 49 gives "coins-few", 50 and 199 give "coins-pile", and
// 200 gives "coins-bag".
std::string_view HeapOf(int coins) {
    if (coins >= 200) return "coins-bag";
    return coins >= 50 ? "coins-pile" : "coins-few";
}

}  // namespace

std::string_view IconOf(CurrencyType currency) {
    switch (currency) {
        case CurrencyType::Coins: return "coin";
        case CurrencyType::BonusRevealWord: return "reveal";
        case CurrencyType::BonusHint: return "hint";
        case CurrencyType::BonusTripleHint: return "triple-hint";
        case CurrencyType::BonusShuffle: return "shuffle";
        case CurrencyType::Stars: return "star";
        case CurrencyType::TripleStars: return "triple-star";
        case CurrencyType::Safe: return "chest";
        case CurrencyType::CrescentMoon: return "moon";
        case CurrencyType::PrestigePoints: return "prestige";
    }
    // The switch has no default, so a compiler can warn about a currency without a case. A value
    // outside the listed ones ends here.
    throw std::out_of_range("currency");
}

std::string_view IconOf(TimedDiscountType discount) {
    switch (discount) {
        case TimedDiscountType::BonusWordStarBoost: return "bonus-book";
        // Discounts on a bonus borrow that bonus's icon, so a changed currency icon carries over
        // to them.
        case TimedDiscountType::RevealLetter: return IconOf(CurrencyType::BonusHint);
        case TimedDiscountType::RevealWord: return IconOf(CurrencyType::BonusRevealWord);
        case TimedDiscountType::TripleHint: return IconOf(CurrencyType::BonusTripleHint);
        case TimedDiscountType::Shuffle: return IconOf(CurrencyType::BonusShuffle);
        case TimedDiscountType::AdFreeDoubleStars: return IconOf(CurrencyType::Stars);
        case TimedDiscountType::AdFreeTripleStars: return IconOf(CurrencyType::TripleStars);
    }
    throw std::out_of_range("discount");
}

std::string_view IconOf(const IRewardable& reward) {
    if (const auto* currency = reward.As<Currency>()) {
        // A coin reward shows a heap by its amount, while asking by CurrencyType alone gives the
        // single "coin".
        return currency->CurrencyType == CurrencyType::Coins ? HeapOf(currency->Amount)
                                                             : IconOf(currency->CurrencyType);
    }
    if (const auto* discount = reward.As<TimedDiscount>()) return IconOf(discount->Type);
    switch (reward.GetRewardType()) {
        case RewardableType::Theme: return "theme";
        case RewardableType::AvatarPart: return "profile";
        case RewardableType::LeaderboardTrophy: return "trophy";
        // Kinds without a case of their own, such as CollectionImagePart, share this picture
        // instead of throwing as the other overloads do.
        default: return "fragment";
    }
}

}  // namespace tessary::economy
