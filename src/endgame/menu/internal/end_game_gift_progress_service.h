#pragma once

#include "economy/currencies/currencies.h"
#include "economy/reveal/animation_rewards.h"
#include "endgame/menu/internal/star_bar.h"
#include "endgame/tracks/filled_steps.h"
#include "ingame/flow/end_of_level.h"
#include "meta/themes/themes.h"
#include "platform/random.h"

namespace tessary::endgame {

struct EarnedGift {
    FilledStep Filled;
    economy::Rewardable Reward;
};

/// The gift bar, and the gifts of the steps that it fills.
class EndGameGiftProgressService {
public:
    /// The step that holds this total. The gift track loops, so there is one.
    Step InitProgressbar(int startStars) const { return track->GetCurrentStep(startStars).value(); }
    int GetZeroStarsFromNbStars(int nbStars) const { return track->ZeroStarsFromNbStars(nbStars); }
    void Init(const ingame::ProgressBarConfig& config) const;
    /// Draws and books every gift at once, so that none is lost if the reveals are cut short.
    std::vector<EarnedGift> GetNoThemeRewards(const ingame::ProgressBarConfig& config) const;
    Task<> GiftUnlockAnimation(EarnedGift gift, int totalStars, CancellationToken token) const;

    /// One gift of the step, drawn among those that the player can receive.
    economy::Rewardable GetReward(Step step, int currentStars, int totalStars) const;

private:
    bool CanReceiveReward(const economy::IRewardable& reward, int current, int total) const;
    void GiveCurrencyReward(const economy::Currency& gift) const;

    Inject<IEndGameRewardsService> track{GiftTrackId};
    Inject<StarBar> bar{"EndGameMenu/EndGamePopup/ProgressBarNoTheme"};
    Inject<economy::ICurrenciesBalanceController> balances;
    Inject<economy::IAnimationRewardsController> overlay;
    Inject<meta::IThemeUnlockedController> themes;
    Inject<IRandom> random;
};

}  // namespace tessary::endgame
