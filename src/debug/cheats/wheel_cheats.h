/*
 * Declares the requests that can be made of the daily and the premium wheel, each paired with a
 * stream on which it comes out again. The caller uses the setters and the wheel's side observes
 * the streams, so neither needs to know the other. The SetNextRewardAs helpers are non-virtual and
 * all end in the one virtual setter, so an implementation overrides only that.
 */
#pragma once

#include "platform/reactive/observable.h"

// What the debug panel asks of the two wheels. A chosen reward holds for the next spin only.
namespace tessary::debug {

// A value added here can be passed to SetNextReward at once, but has a helper without arguments
// only if one is written below.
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

// The helpers take no argument, so each can serve as the action of an option with nothing to
// enter, such as one made by Operation.
class IDebugConsoleDailyRewardController {
public:
    virtual ~IDebugConsoleDailyRewardController() = default;
    virtual void SetNextReward(NextDailyReward reward) = 0;
    virtual Observable<NextDailyReward> SetNextRewardStream() const = 0;

    void SetNextRewardAsCoin() { SetNextReward(NextDailyReward::Coin); }
    void SetNextRewardAsHint() { SetNextReward(NextDailyReward::Hint); }
    void SetNextRewardAsRevealWord() { SetNextReward(NextDailyReward::RevealWord); }
    void SetNextRewardAsShuffle() { SetNextReward(NextDailyReward::Shuffle); }
    void SetNextRewardAsTripleHint() { SetNextReward(NextDailyReward::TripleHint); }
    void SetNextRewardAsTimedDiscountHint() { SetNextReward(NextDailyReward::TimedDiscountHint); }
    void SetNextRewardAsTimedDiscountRevealWord() { SetNextReward(NextDailyReward::TimedDiscountRevealWord); }
    void SetNextRewardAsTimedDiscountShuffle() { SetNextReward(NextDailyReward::TimedDiscountShuffle); }
    void SetNextRewardAsTimedDiscountTripleHint() { SetNextReward(NextDailyReward::TimedDiscountTripleHint); }
    void SetNextRewardAsTimedDiscountStars() { SetNextReward(NextDailyReward::TimedDiscountStars); }
    void SetNextRewardAsTripleStars() { SetNextReward(NextDailyReward::TripleStars); }
};

// A type apart from NextDailyReward even where the names match, so a reward meant for one wheel
// does not compile when passed to the other.
enum class NextPremiumDailyReward { Coin, Hint, RevealWord, TripleHint, Bundle };

class IDebugConsolePremiumDailyRewardController {
public:
    virtual ~IDebugConsolePremiumDailyRewardController() = default;
    virtual void SetNextReward(NextPremiumDailyReward reward) = 0;
    virtual void OpenPremiumDailyRewardPopup() = 0;
    virtual void AddSpin() = 0;

    virtual Observable<NextPremiumDailyReward> SetNextRewardStream() const = 0;
    // Opening the popup and adding a spin carry no value, so their streams are bare signals.
    virtual Observable<> OpenPremiumDailyRewardPopupStream() const = 0;
    virtual Observable<> AddSpinStream() const = 0;

    void SetNextRewardAsCoin() { SetNextReward(NextPremiumDailyReward::Coin); }
    void SetNextRewardAsHint() { SetNextReward(NextPremiumDailyReward::Hint); }
    void SetNextRewardAsRevealWord() { SetNextReward(NextPremiumDailyReward::RevealWord); }
    void SetNextRewardAsTripleHint() { SetNextReward(NextPremiumDailyReward::TripleHint); }
    void SetNextRewardAsBundle() { SetNextReward(NextPremiumDailyReward::Bundle); }
};

}  // namespace tessary::debug
