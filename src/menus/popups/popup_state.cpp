/*
 * Gives the popup state a readable form and lets coroutines wait on the popup queue. Both waits
 * observe CurrentPopupState, which replays its present value on subscription: one relies on that,
 * the other has to skip it.
 */
#include "menus/popups/popup_state.h"

#include <fmt/core.h>

#include "platform/enum_name.h"

namespace tessary::menus {

std::string PopupState::ToString() const {
    return fmt::format("From {}, custom info {}, transition state {}, closing reason {}", EnumName(OriginMenu),
                       EnumName(CustomInfo), EnumName(TransitionState), EnumName(ClosingReason));
}

Task<> IPopupController::WaitForAllPopupsClosed(CancellationToken token) const {
    // Closed alone is not enough, since the state can also be Closed between two queued popups.
    // NextPopup must be empty too.
    const auto lastClosed = [this](const PopupState& state) { return state.IsClosed() && !NextPopup(); };
    // The extra frame lets whoever answers a closing with a popup of their own go first.
    do {
        co_await CurrentPopupState().Where(lastClosed).FirstAsync(token);
        co_await NextFrame(token);
    } while (!CurrentPopupState().Value().IsClosed());
}

Task<PopupClosingReason> IPopupController::WaitForAnswer(PopupType kind, CancellationToken token) const {
    const auto closed = [kind](const PopupState& state) { return state.IsClosed(kind); };
    // Skip(1) drops the replayed state. If this kind was the last popup and ended with Decline,
    // that old answer would otherwise be returned at once. Call this before the popup closes, or
    // the wait lasts until its next showing.
    co_return (co_await CurrentPopupState().Skip(1).Where(closed).FirstAsync(token)).ClosingReason;
}

}  // namespace tessary::menus
