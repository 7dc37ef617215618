/*
 * Builds the plan of a bundle: a chest, coins that may fly to the counter, and up to three bonuses
 * that fly to their buttons. The rewards are first narrowed to currencies, then the coins are
 * split off and the rest is checked and sorted, since a bonus's place in the sorted list picks its
 * slot. A request that does not fit, such as one with four bonuses, throws before a plan is
 * returned.
 */
#include <algorithm>
#include <array>
#include <stdexcept>

#include "economy/reveal/internal/reveal_plan.h"
#include "economy/rewards/reward_icons.h"
#include "platform/enum_name.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace tessary::economy {
namespace {

using enum CurrencyType;

constexpr double SharedStageScale = 0.68;

struct Slot {
    const char* StartPoint;
    Vec2 EndOffset;
};

/// Where the sorted bonuses fly from, by how many there are, and how far from their buttons they end.
const std::vector<Slot> Slots[] = {
    {},
    {{"StartPositionReward1OneReward", {0, -360}}},
    {{"StartPositionReward1TwoRewards", {70, -380}}, {"StartPositionReward2TwoRewards", {-70, -380}}},
    {{"StartPositionReward3ThreeRewards", {0, -360}},
     {"StartPositionReward1ThreeRewards", {-85, -360}},
     {"StartPositionReward2ThreeRewards", {85, -360}}},
};

bool RewardIsCoin(const Currency& reward) {
    return reward.CurrencyType == Coins;
}

bool RewardIsBonus(const Currency& reward) {
    const CurrencyType type = reward.CurrencyType;
    return type == BonusRevealWord || type == BonusHint || type == BonusTripleHint || type == BonusShuffle;
}

// The comparison relies on the chest types being declared in one run from Stone to Diamond. A
// value outside it throws here instead of ending up in a picture's key.
std::string ChestOf(AnimationRewardBundleType model) {
    if (model < AnimationRewardBundleType::Stone || model > AnimationRewardBundleType::Diamond) {
        throw std::out_of_range("Incorrect bundle type, set as " + EnumName(model));
    }
    return "chest-" + ToLower(EnumName(model));
}

std::vector<Currency> CurrenciesOf(const AnimationRewardConfig& config) {
    std::vector<Currency> currencies;
    for (const Rewardable& reward : config.Rewards) {
        const auto* currency = reward->As<Currency>();
        // A reward of another kind ends the whole bundle; it is not skipped.
        if (!currency) throw std::invalid_argument("Reward is not a currency");
        currencies.push_back(*currency);
    }
    return currencies;
}

/// The chest shows bonuses only; anything else in it is a fault of the request.
void CheckSlotReward(const Currency& reward) {
    if (!RewardIsBonus(reward)) throw std::invalid_argument("Incorrect currency type " + ToString(reward.CurrencyType));
}

std::vector<Currency> GetSortedRewardsNoCoins(std::vector<Currency> rewards) {
    std::erase_if(rewards, RewardIsCoin);
    // A single reward leaves here with its type unchecked, so BundlePlan has to pass it through
    // CheckSlotReward.
    if (rewards.size() <= 1) return rewards;
    // Slots has entries for none to three bonuses, and a larger count would index past its end.
    if (rewards.size() > 3)
        throw std::invalid_argument("We have more than 3 rewards in the bundle, that shouldn't happen");
    // Comparing every pair finds two equal types wherever they stand. With two or more rewards
    // each one is in some pair, so this also checks that each is a bonus.
    for (size_t i = 0; i < rewards.size(); ++i) {
        for (size_t j = i + 1; j < rewards.size(); ++j) {
            const CurrencyType a = rewards[i].CurrencyType, b = rewards[j].CurrencyType;
            if (a == b) throw std::invalid_argument("We have two same currencies in the bundle, that shouldn't happen");
            if (!RewardIsBonus(rewards[i]))
                throw std::invalid_argument("Currency 1 type is not a bonus " + ToString(a));
            if (!RewardIsBonus(rewards[j]))
                throw std::invalid_argument("Currency 2 type is not a bonus " + ToString(b));
        }
    }

    // A type's position in this array is its sort key. Of three bonuses the first gets the slot
    // without a sideways offset: BonusHint, BonusShuffle and BonusRevealWord come out as
    // BonusRevealWord, BonusShuffle, BonusHint.
    const std::array order = rewards.size() == 3
                                 ? std::array{BonusRevealWord, BonusTripleHint, BonusShuffle, BonusHint}
                                 : std::array{BonusHint, BonusRevealWord, BonusTripleHint, BonusShuffle};
    std::ranges::stable_sort(rewards, {},
                             [&order](const Currency& bonus) { return std::ranges::find(order, bonus.CurrencyType); });
    return rewards;
}

}  // namespace

RevealPrize PrizeOf(const Currency& currency) {
    return {std::string(IconOf(currency)), Format("+{0}", currency.Amount), currency.CurrencyType, currency.Amount};
}

RevealPlan BundlePlan(const AnimationRewardConfig& config, double coinStartOffset) {
    RevealPlan plan{.Container = ChestOf(config.BundleType), .Slotted = true, .RibbonShown = false};
    const std::vector<Currency> rewards = CurrenciesOf(config);
    if (const auto coins = std::ranges::find_if(rewards, RewardIsCoin); coins != rewards.end()) {
        plan.Coins = PrizeOf(*coins);
        // An opening without the coin signal gives the lowest number, which leaves CoinsStart
        // empty and the coins in the chest. DescribedBundlePlan picks its texts by that.
        if (coinStartOffset > 0) plan.CoinsStart = coinStartOffset;
    }

    const std::vector<Currency> bonuses = GetSortedRewardsNoCoins(rewards);
    for (size_t slot = 0; slot < bonuses.size(); ++slot) {
        CheckSlotReward(bonuses[slot]);
        RevealPrize& prize = plan.Prizes.emplace_back(PrizeOf(bonuses[slot]));
        prize.StartPoint = Slots[bonuses.size()][slot].StartPoint;
        prize.EndOffset = Slots[bonuses.size()][slot].EndOffset;
        prize.Scale = bonuses.size() == 1 ? 1 : SharedStageScale;
    }
    return plan;
}

}  // namespace tessary::economy
