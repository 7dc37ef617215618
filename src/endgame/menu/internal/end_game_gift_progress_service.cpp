/*
 * Turns a gain in stars into gifts, and plays the reveal of each gift on the bar.
 * `GetNoThemeRewards` takes the steps filled between the start and end totals, draws a reward for
 * each and books currencies on the spot. `GiftUnlockAnimation` works on one of the returned gifts
 * and books nothing, so it may be cancelled without costing the player anything.
 */
#include "endgame/menu/internal/end_game_gift_progress_service.h"

namespace tessary::endgame {
namespace {

constexpr double PauseAfterGift = 0.4;

}  // namespace

void EndGameGiftProgressService::Init(const ingame::ProgressBarConfig& config) const {
    bar->SetConfig(config.GiftProgressBarStartValue(), config.GiftProgressBarEndValue(),
                   config.CurrentGiftStep.MaxStarsConfig);
}

std::vector<EarnedGift> EndGameGiftProgressService::GetNoThemeRewards(const ingame::ProgressBarConfig& config) const {
    std::vector<EarnedGift> gifts;
    for (const FilledStep& filled : StepsFilled(*track, config.TotalStartStars, config.TotalEndStars)) {
        // Each step is judged by the star range of the whole gain, not by its own stretch: from 40
        // to 130 stars, every filled step sees 40 and 130.
        const economy::Rewardable reward = GetReward(filled.Step, config.TotalStartStars, config.TotalEndStars);
        // Other rewards, such as themes, are returned without being booked here.
        if (const auto* currency = reward->As<economy::Currency>()) GiveCurrencyReward(*currency);
        gifts.push_back({filled, reward});
    }
    return gifts;
}

economy::Rewardable EndGameGiftProgressService::GetReward(Step step, int currentStars, int totalStars) const {
    // `step` is a copy, so erasing entries leaves the track's own rewards as they are.
    std::erase_if(step.Rewards, [&](const EndGameReward& entry) {
        return !CanReceiveReward(*entry.Reward, currentStars, totalStars);
    });
    return DrawReward(step, *random);
}

bool EndGameGiftProgressService::CanReceiveReward(const economy::IRewardable& reward, int current, int total) const {
    // A theme passes only if the star range unlocks one; every other reward passes.
    return !reward.As<economy::Theme>() || themes->GetUnlockedThemeWithStars(current, total).has_value();
}

void EndGameGiftProgressService::GiveCurrencyReward(const economy::Currency& gift) const {
    balances->TryTransaction(gift.CurrencyType, economy::CurrencyUpdateReason::EarnFromEndGame, gift.Amount);
}

Task<> EndGameGiftProgressService::GiftUnlockAnimation(EarnedGift gift, int totalStars, CancellationToken token) const {
    co_await NextFrame(token);
    // A theme is the theme bar's to present.
    if (gift.Reward->As<economy::Currency>()) {
        // The reveal outlives the menu: the coin counter waits for it.
        co_await overlay->WaitForRewardAnimation(economy::GiftReveal(economy::AnimationSource::EndGame, gift.Reward),
                                                 {});
    }
    co_await Delay(PauseAfterGift, token);
    // The bar restarts with the stars beyond the filled step: a total of 62 with a step that ended
    // at 50 refills it to 12, against the next step's maximum. `Next` must hold a value.
    co_await bar->Refill(totalStars - gift.Filled.End, gift.Filled.Next.value().MaxStarsConfig, token);
}

}  // namespace tessary::endgame
