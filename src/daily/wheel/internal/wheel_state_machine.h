/*
 * Lists the states of the daily wheel popup and the moves allowed between them, all laid down in
 * the constructor. Play runs from the opening to a first spin, a reveal and then a resting state,
 * WaitForCloseOrRewarded. From there a watched video leads to another spin, the premium wheel
 * leads out and back through the temporary states, and closing leads to Closed.
 */
#pragma once

#include "framework/core/generic_state_machine.h"

namespace tessary::daily {

enum class DailyRewardWheelOfFortuneState {
    Closed,
    Opening,
    OpeningWheel,
    WaitForFirstSpin,
    WheelSpinning,
    RewardAnimation,
    WaitForCloseOrRewarded,
    WaitForRewardedResult,
    WaitForPremiumClosed,
    // The popup makes way for the premium wheel or for the notice of a failed video, and comes back after it.
    TemporaryClosing,
    TemporaryClosed,
    TemporaryOpening,
    ClosingWheel,
    Closing,
};

enum class DailyRewardWheelOfFortuneEvent {
    WantToOpen,
    OpenComplete,
    OpenWheelComplete,
    CloseWheelComplete,
    SpinComplete,
    RewardAnimationComplete,
    RewardedVideoRequest,
    RewardedVideoSuccess,
    RewardedVideoFail,
    RewardedVideoSkip,
    WantToClose,
    CloseComplete,
    WantToOpenPremiumDailyRewardPopup,
    /// The wheel opens with its free spin used.
    Restart,
    RequestFirstSpin,
};

class DailyRewardWheelStateMachine final
    : public GenericStateMachine<DailyRewardWheelOfFortuneState, DailyRewardWheelOfFortuneEvent> {
public:
    // State and event names are both brought into scope here, so no name may appear in both enums.
    // A long transition reads as state, event, state in between, event, last state: the first one
    // takes Closed to Opening on WantToOpen, then Opening to OpeningWheel on OpenComplete.
    DailyRewardWheelStateMachine() : GenericStateMachine(DailyRewardWheelOfFortuneState::Closed) {
        using enum DailyRewardWheelOfFortuneState;
        using enum DailyRewardWheelOfFortuneEvent;

        AddLongTransition(Closed, WantToOpen, Opening, OpenComplete, OpeningWheel);
        AddInstantTransition(OpeningWheel, OpenWheelComplete, WaitForFirstSpin);
        AddInstantTransition(OpeningWheel, Restart, WaitForCloseOrRewarded);

        AddInstantTransition(WaitForFirstSpin, RequestFirstSpin, WheelSpinning);
        AddLongTransition(WheelSpinning, SpinComplete, RewardAnimation, RewardAnimationComplete,
                          WaitForCloseOrRewarded);

        AddInstantTransition(WaitForCloseOrRewarded, RewardedVideoRequest, WaitForRewardedResult);
        AddInstantTransition(WaitForRewardedResult, RewardedVideoSuccess, WheelSpinning);
        AddInstantTransition(WaitForRewardedResult, RewardedVideoSkip, WaitForCloseOrRewarded);
        // Unlike a skip, a failure runs the whole temporary cycle before the choices return, and
        // neither gives a spin.
        AddInstantTransition(WaitForRewardedResult, RewardedVideoFail, TemporaryClosing);

        AddLongTransition(WaitForCloseOrRewarded, WantToOpenPremiumDailyRewardPopup, WaitForPremiumClosed, WantToClose,
                          TemporaryClosing);
        AddInstantTransition(TemporaryClosing, CloseComplete, TemporaryClosed);
        AddLongTransition(TemporaryClosed, WantToOpen, TemporaryOpening, OpenComplete, WaitForCloseOrRewarded);

        AddLongTransition(WaitForCloseOrRewarded, WantToClose, ClosingWheel, CloseWheelComplete, Closing);
        // A change of menu can close the popup at any moment.
        for (const auto state : {OpeningWheel, WaitForFirstSpin, WheelSpinning, RewardAnimation, WaitForCloseOrRewarded,
                                 WaitForRewardedResult, ClosingWheel, Closing}) {
            // TemporaryClosing is not in the list because its CloseComplete leads to
            // TemporaryClosed, from where WantToOpen brings back the choices instead of a new
            // round.
            AddInstantTransition(state, CloseComplete, Closed);
        }
    }
};

}  // namespace tessary::daily
