#pragma once

#include "platform/reactive/observable.h"

// What the debug panel asks of the two wheels. A chosen reward holds for the next spin only.
namespace tessary::debug {

enum class NextDailyReward {
    Coin,
    Hint,
    RevealWord,
    Shuffle,
    TripleHint,
    TimedDiscountHint,
    TimedDiscountRevealWord,
    TimedDiscountShuffle,
    TimedDiscountTripleHint,
    TimedDiscountStars,
    TripleStars,
};

class IDebugConsoleDailyRewardController {
public:
    virtual ~IDebugConsoleDailyRewardController() = default;
    virtual void SetNextReward(NextDailyReward reward) = 0;
    virtual Observable<NextDailyReward> SetNextRewardStream() const = 0;
};

enum class NextPremiumDailyReward { Coin, Hint, RevealWord, TripleHint, Bundle };

class IDebugConsolePremiumDailyRewardController {
public:
    virtual ~IDebugConsolePremiumDailyRewardController() = default;
    virtual void SetNextReward(NextPremiumDailyReward reward) = 0;
    virtual void OpenPremiumDailyRewardPopup() = 0;
    virtual void AddSpin() = 0;

    virtual Observable<NextPremiumDailyReward> SetNextRewardStream() const = 0;
    virtual Observable<> OpenPremiumDailyRewardPopupStream() const = 0;
    virtual Observable<> AddSpinStream() const = 0;
};

}  // namespace tessary::debug
