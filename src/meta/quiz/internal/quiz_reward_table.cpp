/*
 * Loads the weighted list of quiz rewards when initialization is requested, and draws one from it
 * at random. Lines whose reward cannot be shown in the gift box are logged and left out, so what
 * `Draw` returns can also be revealed.
 */
#include "meta/quiz/internal/quiz_reward_table.h"

#include "economy/reveal/animation_rewards.h"
#include "levels/assets/addressable_loader.h"
#include "platform/log.h"

namespace tessary::meta {
namespace {

struct QuizRewardsJson {
    std::vector<economy::RewardableProbabilityJson> Lines;

    void Fields(JsonFields& json) { json.Required("rws", Lines); }
};

/// The quiz ends when its gift box has opened, so a reward that has none would never let it end.
bool FitsInGiftBox(const economy::Rewardable& reward) {
    // Building the reveal is itself the test, with the same call the controller makes when the
    // gift is collected. The null check comes first.
    return reward && !Attempt([&] { return GiftReveal(economy::AnimationSource::QuizMenu, reward); }).IsErr();
}

}  // namespace

void QuizRewardTable::InitializeController() {
    initializeRequests->Subscribe([this] { Load(); }).AddTo(Disposable);
}

void QuizRewardTable::Load() {
    // Clearing first keeps a second load from doubling the lines. If the file then fails, the
    // table stays empty and quizzes end without a reward.
    lines.clear();
    const auto table =
        levels::TextAsset::Load(*assets, "data/rewards/QuizRewards.json").MapSafe([](const levels::TextAsset& file) {
            return DeserializeJson<QuizRewardsJson>(file.Text);
        });
    if (table.IsErr()) return Log::Error("Failed to Initialize Quiz Rewards config.");

    for (const economy::RewardableProbabilityJson& line : table.UnsafeUnwrap().Lines) {
        if (economy::Rewardable reward = rewardables->GetRewardable(line.Reward); FitsInGiftBox(reward)) {
            lines.push_back({line.Percent, std::move(reward)});
        } else {
            Log::Error("Invalid reward in quiz reward config");
        }
    }
}

economy::Rewardable QuizRewardTable::Draw() const {
    // The total is summed rather than taken as 100, so the percents act as weights and still work
    // when a line was left out.
    int total = 0;
    for (const economy::RewardableProbability& line : lines) total += line.Percent;
    int draw = random->Range(0, total);
    for (const economy::RewardableProbability& line : lines) {
        // With lines of 70 and 30, a draw of 50 falls to -20 on the first line and picks it; 85
        // leaves 15, then -15, and picks the second.
        draw -= line.Percent;
        if (draw <= 0) return line.Reward;
    }
    return lines.back().Reward;
}

}  // namespace tessary::meta
