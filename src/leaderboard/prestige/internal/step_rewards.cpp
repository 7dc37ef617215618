/*
 * Turns a prestige step into one granted reward and the animation that shows it. Grant drops the
 * lines that cannot be paid, draws one of the rest by weight and hands it to GainReward, which
 * pays it and builds the reveal. The helpers throw on errors so that Grant can catch them in one
 * place and pay coins instead. The coins go through GainReward too, but outside the try, so an
 * exception there reaches the caller.
 */
#include "leaderboard/prestige/internal/step_rewards.h"

#include "leaderboard/services/leaderboard_log.h"
#include "platform/enum_name.h"

namespace tessary::leaderboard {

using namespace economy;

namespace {

constexpr auto Source = AnimationSource::Leaderboard;
constexpr auto Reason = meta::CollectionIncrementReason::Leaderboard;

std::vector<std::string> PicturesOrThrow(const meta::AvatarFragmentDrawService::Granted& granted) {
    if (granted.IsErr()) granted.UnsafeGetErr().Rethrow();
    return meta::AvatarIdsOf(granted.UnsafeUnwrap());
}

StepRewards::Reveal HandleCurrencyRewardAnimation(const Rewardable& currency) {
    const AnimationType type = GetNoGiftAnimationFromCurrencyType(currency->As<Currency>()->CurrencyType);
    return AnimationRewardConfig{.Source = Source, .Type = type, .Rewards = {currency}};
}

StepRewards::Reveal HandleAvatarRewardAnimation(std::vector<std::string> pictures) {
    const size_t count = pictures.size();
    // The pictures are already granted by now; a count such as 3 or 5 only goes without a reveal.
    if (count != 1 && count != 2 && count != 4 && count != 6) return std::nullopt;
    const auto type = count == 1 ? AnimationType::AvatarCommonSingle : AnimationType::AvatarCommonMultiple;
    return AnimationRewardConfig{.Source = Source, .Type = type, .AssetsAddress = std::move(pictures)};
}

StepRewards::Reveal HandleTrophyRewardAnimation(const std::vector<std::string>& pictures) {
    if (pictures.empty()) return std::nullopt;
    return AnimationRewardConfig{
        .Source = Source, .Type = AnimationType::AvatarGoldSingle, .AssetsAddress = {pictures.front()}};
}

}  // namespace

StepRewards::Reveal StepRewards::Grant(const LeaderboardSeasonRewardsStepConfiguration& step, bool isLastStep) {
    std::vector<RewardableProbability> candidates = step.Rewards;
    // The lines that stay keep their ratio: of weights 50, 30 and 20, losing the 50 leaves 30 to
    // 20 out of a total of 50.
    std::erase_if(candidates, [this](const RewardableProbability& line) { return !CanStillBeGranted(line); });
    try {
        if (!candidates.empty()) return GainReward(WeightedDraw(candidates, *random));
    } catch (const std::exception& error) {
        StaticLeaderboardLog::LogException(error.what());
    }

    namespace Keys = levels::DefaultConfigKeys;
    // Reached without a logged error when no candidate was left, and after one when the draw or
    // the payment threw.
    const int coins = config->GetIntValue(isLastStep ? Keys::LeaderboardCoinLastRewardFallBackValue
                                                     : Keys::LeaderboardCoinRewardFallBackValue);
    return GainReward(MakeReward<Currency>(CurrencyType::Coins, coins));
}

Rewardable StepRewards::WeightedDraw(const std::vector<RewardableProbability>& candidates, IRandom& random) {
    int total = 0;
    for (const RewardableProbability& line : candidates) total += line.Percent;

    int roll = random.Range(0, total);
    for (const RewardableProbability& line : candidates) {
        roll -= line.Percent;
        // With weights 30 and 70, a roll of 30 leaves 0 and takes the first; 31 leaves 1, then
        // -69, and takes the second.
        if (roll <= 0) return line.Reward;
    }
    throw std::invalid_argument(
        "Impossible to find WeightedDraw season reward in LeaderboardMenuController (Empty reward list ?)");
}

bool StepRewards::CanStillBeGranted(const RewardableProbability& line) const {
    // A weight of zero has to go: standing first, it would win a roll of 0. The null test comes
    // before the reward is looked into.
    if (!line.Reward || line.Percent <= 0) return false;
    if (line.Reward->As<AvatarPart>()) return avatars->CanDraw(meta::AvatarCategoryTypeHelper::CommonCategoryFilter);
    if (line.Reward->As<LeaderboardTrophy>())
        return avatars->CanDraw(meta::AvatarCategoryTypeHelper::TrophyCategoryFilter);
    return true;
}

StepRewards::Reveal StepRewards::GainReward(const Rewardable& reward) {
    if (const auto* currency = reward->As<Currency>()) {
        // Before the payment: a currency without a reveal throws, and coins then stand in for it.
        Reveal reveal = HandleCurrencyRewardAnimation(reward);
        balances->TryTransaction(currency->CurrencyType, CurrencyUpdateReason::EarnFromLeaderboard, currency->Amount);
        return reveal;
    }
    if (const auto* parts = reward->As<AvatarPart>())
        return HandleAvatarRewardAnimation(
            PicturesOrThrow(avatars->SafeGetCommonFragmentsAndIncrement(parts->Amount, Reason)));
    if (const auto* trophy = reward->As<LeaderboardTrophy>())
        return HandleTrophyRewardAnimation(
            PicturesOrThrow(avatars->SafeGetTrophyFragmentsAndIncrement(trophy->Amount, Reason)));
    // Inside Grant's try this leads to the coins, so a new kind of reward needs its own branch
    // above to be paid.
    throw std::out_of_range("Unknown reward type in Leaderboard menu controller: " + EnumName(reward->GetRewardType()));
}

}  // namespace tessary::leaderboard
