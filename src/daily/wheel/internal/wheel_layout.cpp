/*
 * Maps the configured rewards to the eight segments of the wheel. The constructor writes the
 * amounts of a table onto the segments, and SegmentOf later finds the segment at which a drawn
 * reward must stop. Both use the same mapping, so the wheel stops at what it displays.
 */
#include "daily/wheel/internal/wheel_layout.h"

#include "platform/log.h"

namespace tessary::daily {
namespace {

using economy::CurrencyType;

constexpr std::array CoinSegments{Coins0, Coins1, Coins2, Coins3};

// Box doubles as the answer for a type without a segment of its own; the constructor relies on
// that to detect entries it cannot place.
WheelCamembertRewardIndex SegmentOfBonus(CurrencyType type) {
    switch (type) {
        case CurrencyType::BonusHint: return Hint;
        case CurrencyType::BonusRevealWord: return RevealWord;
        case CurrencyType::BonusTripleHint: return TripleHint;
        default: return Box;
    }
}

}  // namespace

DailyWheelLayout::DailyWheelLayout(const std::vector<RewardAndWeight>& table) {
    size_t coinEntries = 0;
    for (const RewardAndWeight& entry : table) {
        const auto* currency = entry.Reward->As<economy::Currency>();
        // Discounts and triple stars belong to the gift segment, which shows no amount.
        if (!currency || currency->CurrencyType == CurrencyType::TripleStars) continue;

        const CurrencyType type = currency->CurrencyType;
        // Coins take their segments in table order: entries of 10 and 25 go to Coins0 and Coins1.
        // A fifth coin entry fails this test and ends in the last branch, where it is logged.
        if (type == CurrencyType::Coins && coinEntries < CoinSegments.size()) {
            segments[CoinSegments[coinEntries++]].Amount = currency->Amount;
        } else if (SegmentOfBonus(type) != Box) {
            segments[SegmentOfBonus(type)].Amount = currency->Amount;
        } else if (type == CurrencyType::BonusShuffle) {
            Log::Exception("Shuffle not handel on reward wheel");
        } else {
            Log::Exception("The reward wheel has no segment for {} {}", currency->Amount, ToString(type));
        }
    }
}

WheelCamembertRewardIndex DailyWheelLayout::SegmentOf(const economy::IRewardable& reward) const {
    const auto* currency = reward.As<economy::Currency>();
    if (!currency) return Box;
    if (currency->CurrencyType != CurrencyType::Coins) return SegmentOfBonus(currency->CurrencyType);
    for (const WheelCamembertRewardIndex segment : CoinSegments) {
        // Coin segments are told apart by amount alone, so of two equal amounts the first segment
        // is chosen.
        if (segments[segment].Amount == currency->Amount) return segment;
    }
    // Coins whose amount is not on the wheel, such as the single coin of a debug choice, stop
    // here.
    return Coins3;
}

}  // namespace tessary::daily
