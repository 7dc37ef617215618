/*
 * Supplies the reward for a spin of the daily wheel. Normally it is drawn by weight from the
 * configured table; a choice made through the debug console replaces the next draw and is then
 * forgotten. The table is read from the configuration at the time of the draw, so a newly
 * published one applies to the next spin.
 */
#include "daily/wheel/internal/reward_generator.h"

#include "daily/internal/weighted_draw.h"

namespace tessary::daily {

using namespace economy;

void DailyRewardGenerator::InitializeController() {
    // A later choice overwrites an earlier one that no spin has used yet.
    cheats->SetNextRewardStream()
        .Subscribe([this](debug::NextDailyReward choice) { chosen = choice; })
        .AddTo(Disposable);
}

Rewardable DailyRewardGenerator::GetRandomAvailableReward() {
    // The exchange empties the choice while reading it, so it decides a single spin and the
    // following one is drawn again.
    if (const auto choice = std::exchange(chosen, std::nullopt)) return RewardFor(*choice);
    const auto& table = wheel->Configuration().Value().RewardsAndWeights;
    return table[DrawByWeight(table, &RewardAndWeight::Weight, *random, RollRange::BelowTotal)].Reward;
}

Rewardable DailyRewardGenerator::RewardFor(debug::NextDailyReward choice) const {
    // The table's own amount where it has one, so that the wheel shows what it pays.
    const auto currency = [this](CurrencyType type) {
        // The first entry of the type wins: with coins of 50 and then 100 in the table, choosing
        // coins pays 50. A currency that is not listed falls through to an amount of 1.
        for (const RewardAndWeight& entry : wheel->Configuration().Value().RewardsAndWeights) {
            const auto* listed = entry.Reward->As<Currency>();
            if (listed && listed->CurrencyType == type) return entry.Reward;
        }
        return MakeReward<Currency>(type, 1);
    };
    // Unlike currencies, discounts do not consult the table; their duration is fixed here.
    const auto discount = [](TimedDiscountType type) {
        constexpr int Minutes = 15;
        return MakeReward<TimedDiscount>(type, Minutes);
    };

    using enum debug::NextDailyReward;
    switch (choice) {
        case Coin: return currency(CurrencyType::Coins);
        case Hint: return currency(CurrencyType::BonusHint);
        case RevealWord: return currency(CurrencyType::BonusRevealWord);
        case Shuffle: return currency(CurrencyType::BonusShuffle);
        case TripleHint: return currency(CurrencyType::BonusTripleHint);
        case TripleStars: return currency(CurrencyType::TripleStars);
        case TimedDiscountHint: return discount(TimedDiscountType::RevealLetter);
        case TimedDiscountRevealWord: return discount(TimedDiscountType::RevealWord);
        case TimedDiscountShuffle: return discount(TimedDiscountType::Shuffle);
        case TimedDiscountTripleHint: return discount(TimedDiscountType::TripleHint);
        case TimedDiscountStars: return discount(TimedDiscountType::BonusWordStarBoost);
    }
    // Reached when the value matches none of the cases above, so a new choice needs its own case.
    throw std::out_of_range("choice");
}

}  // namespace tessary::daily
