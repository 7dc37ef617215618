/*
 * Keeps the latest state of the bonus buttons together with its reason. Writers go through one
 * method, and readers get a read-only property to query or subscribe to.
 */
#pragma once

#include "platform/reactive/subject.h"

namespace tessary::ingame {

enum class InGameBonusButtonsTimelineState { None = 0, Showing = 1, Hiding = 2 };

enum class InGameBonusButtonsTimelineReasons {
    None = 0,
    EnteringGame = 1,
    CompletingLevelGame = 2,
    LeavingGameMenu = 3,
    ShowingPopup = 4,
    HidingPopup = 5,
};

struct InGameBonusDisplayState {
    InGameBonusButtonsTimelineState State = InGameBonusButtonsTimelineState::None;
    InGameBonusButtonsTimelineReasons Reason = InGameBonusButtonsTimelineReasons::None;
};

/// Tells whatever shares the footer that the bonus buttons are coming or going, and why.
class InGameBonusDisplayHelper {
public:
    const IReadOnlyReactiveProperty<InGameBonusDisplayState>& CurrentState() const { return current; }

    void Inform(InGameBonusButtonsTimelineState state, InGameBonusButtonsTimelineReasons reason) {
        // The notification is forced, so the same pair informed twice reaches subscribers twice,
        // and each return of the footer counts.
        current.SetAndForceNotify({state, reason});
    }

private:
    ReactiveProperty<InGameBonusDisplayState> current;
};

}  // namespace tessary::ingame
