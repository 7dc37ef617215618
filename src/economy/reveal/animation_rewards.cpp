/*
 * Chooses which reveal animation shows a currency or a timed discount. Three mappings cover
 * currencies in a gift box, currencies without one and discounts in a gift box; GiftReveal picks
 * between the two gift mappings and builds the request for the reveal.
 */
#include "economy/reveal/animation_rewards.h"

#include <stdexcept>

namespace tessary::economy {

AnimationType GetGiftTypeFromCurrencyType(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coins: return AnimationType::GiftCoins;
        case CurrencyType::BonusRevealWord: return AnimationType::GiftReveal;
        case CurrencyType::BonusHint: return AnimationType::GiftHint;
        case CurrencyType::BonusTripleHint: return AnimationType::GiftTripleHint;
        case CurrencyType::TripleStars: return AnimationType::GiftTripleStars;
        default: throw std::out_of_range("type");
    }
}

// TripleStars has a gift reveal but none without the box, so it throws here.
AnimationType GetNoGiftAnimationFromCurrencyType(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coins: return AnimationType::Coins;
        case CurrencyType::BonusRevealWord: return AnimationType::Reveal;
        case CurrencyType::BonusHint: return AnimationType::Hint;
        case CurrencyType::BonusTripleHint: return AnimationType::TripleHint;
        default: throw std::out_of_range("type");
    }
}

// Reuses three of the currency gift types: a RevealLetter discount gives GiftHint, just as the
// BonusHint currency does. Shuffle and the ad-free kinds have no reveal and throw.
AnimationType GetGiftAnimationFromTimedDiscountType(TimedDiscountType type) {
    switch (type) {
        case TimedDiscountType::BonusWordStarBoost: return AnimationType::GiftBonusWord;
        case TimedDiscountType::RevealLetter: return AnimationType::GiftHint;
        case TimedDiscountType::RevealWord: return AnimationType::GiftReveal;
        case TimedDiscountType::TripleHint: return AnimationType::GiftTripleHint;
        default: throw std::out_of_range("type");
    }
}

AnimationRewardConfig GiftReveal(AnimationSource source, const Rewardable& reward) {
    if (const auto* currency = reward->As<Currency>())
        return {source, GetGiftTypeFromCurrencyType(currency->CurrencyType), {reward}};
    if (const auto* discount = reward->As<TimedDiscount>()) {
        // The final true sets Discount, which tells this reveal from one of the bonus itself.
        return {source, GetGiftAnimationFromTimedDiscountType(discount->Type), {reward}, true};
    }
    throw std::out_of_range("reward");
}

}  // namespace tessary::economy
