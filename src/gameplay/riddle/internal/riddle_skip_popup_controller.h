/*
 * Asks the player whether to give up the riddle: a signal requests the popup, and the popup
 * controller delivers the answer.
 */
#pragma once

#include "gameplay/riddle/riddle_signals.h"
#include "menus/popups/popup_state.h"
#include "platform/container/container.h"

namespace tessary::gameplay {

class RiddleSkipPopupController : public Emits<WantToShowRiddleSkipPopup> {
public:
    /// True to skip. The accept button reads "keep playing".
    Task<bool> SkipPopup(CancellationToken token) {
        Emit(WantToShowRiddleSkipPopup{});
        // Accepting means to play on, so any other way of closing the popup counts as a skip.
        co_return co_await popupController->WaitForAnswer(menus::PopupType::RiddleSkipPopup, token) !=
            menus::PopupClosingReason::Accept;
    }

private:
    Inject<menus::IPopupController> popupController;
};

}  // namespace tessary::gameplay
