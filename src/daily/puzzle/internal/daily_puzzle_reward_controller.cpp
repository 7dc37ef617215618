/*
 * Holds the gifts of the monthly track in a map from grids completed to a table of possible
 * rewards. The map is filled once the puzzles have loaded, and the queries fit it to the length of
 * the month they are asked about. Taking a gift only emits a signal: nothing here remembers it, so
 * taking it twice emits it twice.
 */
#include "daily/puzzle/internal/daily_puzzle_reward_controller.h"

#include "daily/internal/weighted_draw.h"
#include "levels/assets/required_asset.h"
#include "platform/log.h"

namespace tessary::daily {
namespace {

/// In place of a number of grids: the gift for completing the whole month.
constexpr int EndOfMonth = -1;

int GridsInMonth(int daysInMonth) {
    return 2 * daysInMonth;
}

struct GiftJson {
    int NbGrids = 0;
    std::vector<economy::RewardableProbabilityJson> DailyPuzzleRewardables;

    void Fields(JsonFields& json) { json("nbG", NbGrids)("dprw", DailyPuzzleRewardables); }
};

struct DailyPuzzleRewardsConfigurationJson {
    std::vector<GiftJson> RewardList;

    void Fields(JsonFields& json) { json("rd", RewardList); }
};

}  // namespace

void DailyPuzzleRewardController::InitializeController() {
    puzzlesLoaded->Subscribe([this] { Load(); }).AddTo(Disposable);
}

void DailyPuzzleRewardController::Load() {
    // Clearing first keeps the gifts of an earlier load from surviving a failed one.
    dailyPuzzleRewards.clear();
    try {
        const std::string text = levels::ReadRequiredAsset(*assets, DailyPuzzleRewardsAsset);
        for (const GiftJson& gift : DeserializeJson<DailyPuzzleRewardsConfigurationJson>(text).RewardList) {
            auto rewards = rewardables->GetRewardables(gift.DailyPuzzleRewardables);
            // A gift without known rewards is left out, so a gift that is found has something to
            // draw from. A second entry for the same number replaces the first.
            if (!rewards.empty()) dailyPuzzleRewards[gift.NbGrids] = std::move(rewards);
        }
    } catch (const std::exception& error) {
        Log::Error("The daily puzzle has no gifts: {}", error.what());
    }
}

DailyPuzzleRewardController::Gifts DailyPuzzleRewardController::GiftsOfMonth(int daysInMonth) const {
    Gifts gifts = dailyPuzzleRewards;
    // Only the copy is changed; the stored map keeps its -1 key for months of other lengths. With
    // 31 days the gift moves to 62, replacing one already listed there, and with 28 days to 56.
    if (auto last = gifts.extract(EndOfMonth)) gifts[GridsInMonth(daysInMonth)] = std::move(last.mapped());
    return gifts;
}

std::vector<int> DailyPuzzleRewardController::GetProgressValues(int daysInMonth) const {
    std::vector<int> thresholds;
    for (const auto& [nbGrids, rewards] : GiftsOfMonth(daysInMonth)) thresholds.push_back(nbGrids);
    return thresholds;
}

int DailyPuzzleRewardController::GetMaxGridForLastGifts(int daysInMonth) const {
    // A track without gifts still has the month's length. With gifts but none for the month's end,
    // the largest key is the length: gifts at 4 and 12 give 12.
    if (dailyPuzzleRewards.empty() || dailyPuzzleRewards.contains(EndOfMonth)) return GridsInMonth(daysInMonth);
    return dailyPuzzleRewards.rbegin()->first;
}

economy::Rewardable DailyPuzzleRewardController::GetRewardForNbGridsComplete(int nbGrids, int daysInMonth) const {
    const Gifts gifts = GiftsOfMonth(daysInMonth);
    const auto gift = gifts.find(nbGrids);
    if (gift == gifts.end()) return nullptr;
    const auto& table = gift->second;
    return table[DrawByWeight(table, &economy::RewardableProbability::Percent, *random, RollRange::UpToTotal)].Reward;
}

void DailyPuzzleRewardController::ConsumeDailyPuzzleReward(const economy::Rewardable& reward) {
    Emit(DailyPuzzleEndGameReward{reward});
}

}  // namespace tessary::daily
