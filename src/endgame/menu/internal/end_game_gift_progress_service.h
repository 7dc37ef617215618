#pragma once

#include "economy/currencies/currencies.h"
#include "economy/reveal/animation_rewards.h"
#include "endgame/menu/internal/star_bar.h"
#include "endgame/tracks/filled_steps.h"
#include "platform/random.h"

namespace tessary::endgame {

struct EarnedGift {
    FilledStep Filled;
    economy::Rewardable Reward;
};

/// The gift bar, and the gifts of the steps that it fills.
class EndGameGiftProgressService {
public:
    void Init(int startStars, int totalStars) const;
    /// Draws and books every gift at once, so that none is lost if the reveals are cut short.
    std::vector<EarnedGift> GetNoThemeRewards(int startStars, int totalStars) const;
    Task<> GiftUnlockAnimation(EarnedGift gift, int totalStars, CancellationToken token) const;

private:
    Inject<IEndGameRewardsService> track{GiftTrackId};
    Inject<StarBar> bar{"EndGameMenu/GiftBar"};
    Inject<economy::ICurrenciesBalanceController> balances;
    Inject<economy::IAnimationRewardsController> overlay;
    Inject<IRandom> random;
};

}  // namespace tessary::endgame
