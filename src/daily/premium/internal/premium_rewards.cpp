/*
 * Turns the configured JSON of the premium wheel into a table of weighted rewards and draws from
 * it. The start-up step fills the table, and a draw before that throws. A draw returns the rewards
 * with their index, which is also the wheel's segment. The debug panel can fix the next draw
 * through `chosen`, which that draw uses up.
 */
#include "daily/premium/internal/premium_rewards.h"

#include "daily/internal/weighted_draw.h"
#include "daily/internal/wheel_table.h"
#include "levels/config/default_config_keys.h"

namespace tessary::daily {
namespace {

using debug::NextPremiumDailyReward;

struct PremiumDailyRewardSingleConfJson {
    std::vector<economy::RewardableJson> Rewards;
    int Percent = 0;

    void Fields(JsonFields& json) { json("rws", Rewards)("pc", Percent); }
};

struct PremiumDailyRewardAvailableRewardsJson {
    std::vector<PremiumDailyRewardSingleConfJson> AvailableRewards;

    void Fields(JsonFields& json) { json("confs", AvailableRewards); }
};

// The size is tested first, so two rewards are a bundle whatever they are. An empty entry, or a
// single reward outside the four currencies below, has no kind, and no choice can match it.
std::optional<NextPremiumDailyReward> KindOf(const RewardsAndWeight& entry) {
    if (entry.Rewards.size() > 1) return NextPremiumDailyReward::Bundle;
    const auto* currency = entry.Rewards.empty() ? nullptr : entry.Rewards.front()->As<economy::Currency>();
    if (!currency) return std::nullopt;
    switch (currency->CurrencyType) {
        case economy::CurrencyType::Coins: return NextPremiumDailyReward::Coin;
        case economy::CurrencyType::BonusHint: return NextPremiumDailyReward::Hint;
        case economy::CurrencyType::BonusRevealWord: return NextPremiumDailyReward::RevealWord;
        case economy::CurrencyType::BonusTripleHint: return NextPremiumDailyReward::TripleHint;
        default: return std::nullopt;
    }
}

}  // namespace

void PremiumDailyRewardConfigurationController::InitializeController() {
    startUpStep
        ->Subscribe([this] {
            const auto parse = [this](std::string_view text) { return ParseTable(text); };
            // The table is set before the signal goes out, so a listener that draws at once finds
            // a value.
            table.SetAndForceNotify(
                ReadWheelTable(*config, levels::DefaultConfigKeys::PremiumDailyRewardValues, parse));
            Emit(framework::PremiumDailyRewardInitializedInfo{});
        })
        .AddTo(Disposable);
}

PremiumDailyRewardConfiguration PremiumDailyRewardConfigurationController::ParseTable(std::string_view text) const {
    PremiumDailyRewardConfiguration parsed;
    for (const auto& segment : DeserializeJson<PremiumDailyRewardAvailableRewardsJson>(text).AvailableRewards) {
        // The entry is added before its rewards are known. If the second of three segments holds
        // nothing the game knows, it stays as an empty entry, and index 2 still means the third
        // segment.
        RewardsAndWeight& entry = parsed.emplace_back();
        entry.Weight = segment.Percent;
        for (const economy::RewardableJson& description : segment.Rewards) {
            if (auto reward = BuildWheelReward(*rewardables, description)) entry.Rewards.push_back(std::move(reward));
        }
    }
    return parsed;
}

void PremiumDailyRewardRewardGenerator::InitializeController() {
    cheats->SetNextRewardStream()
        .Subscribe([this](NextPremiumDailyReward choice) { chosen = choice; })
        .AddTo(Disposable);
}

RewardsAndIndex PremiumDailyRewardRewardGenerator::GetRandomReward() {
    if (!wheel->Configuration().HasValue())
        throw std::logic_error("Premium Daily Reward Configuration has no value, cannot get a reward !");
    const PremiumDailyRewardConfiguration& table = wheel->Configuration().Value();

    size_t index = table.size();
    // The exchange clears the choice even when no entry matches. `find` then gives the table's
    // size, and the weights decide below. When several entries match, the first is taken.
    if (const auto choice = std::exchange(chosen, std::nullopt))
        index = std::ranges::find(table, choice, KindOf) - table.begin();
    if (index == table.size()) index = DrawByWeight(table, &RewardsAndWeight::Weight, *random, RollRange::BelowTotal);
    return {table[index].Rewards, static_cast<int>(index)};
}

}  // namespace tessary::daily
