#include "endgame/menu/internal/end_game_gift_progress_service.h"

namespace tessary::endgame {
namespace {

constexpr double PauseAfterGift = 0.4;

}  // namespace

void EndGameGiftProgressService::Init(int startStars, int totalStars) const {
    const int zero = track->ZeroStarsFromNbStars(startStars);
    bar->SetConfig(startStars - zero, totalStars - zero, track->GetCurrentStep(startStars).value().MaxStarsConfig);
}

std::vector<EarnedGift> EndGameGiftProgressService::GetNoThemeRewards(int startStars, int totalStars) const {
    std::vector<EarnedGift> gifts;
    for (const FilledStep& filled : StepsFilled(*track, startStars, totalStars)) {
        gifts.push_back({filled, DrawReward(filled.Step, *random)});
        const auto& gift = *gifts.back().Reward->As<economy::Currency>();
        balances->TryTransaction(gift.CurrencyType, economy::CurrencyUpdateReason::EarnFromEndGame, gift.Amount);
    }
    return gifts;
}

Task<> EndGameGiftProgressService::GiftUnlockAnimation(EarnedGift gift, int totalStars, CancellationToken token) const {
    co_await NextFrame(token);
    // The reveal outlives the menu: the coin counter waits for it.
    co_await overlay->WaitForRewardAnimation(economy::GiftReveal(economy::AnimationSource::EndGame, gift.Reward), {});
    co_await Delay(PauseAfterGift, token);
    co_await bar->Refill(totalStars - gift.Filled.End, gift.Filled.Next.value().MaxStarsConfig, token);
}

}  // namespace tessary::endgame
