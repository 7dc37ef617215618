/*
 * Shows one error notice at a time: the request is stored, the popup asked for, and the texts are
 * filled in from the stored request when that popup opens.
 */
#include "leaderboard/profile/internal/profile_popup_error_controller.h"

namespace tessary::leaderboard {

using menus::PopupType;

void ProfilePopupErrorController::InitializeController() {
    popups->CurrentPopupState()
        .Where([](const menus::PopupState& state) { return state.IsOpening(PopupType::ProfileError); })
        .Subscribe([this] {
            notificationMainText->SetText(
                localizationManager->Get(requested.LocalizationKey, "**", requested.LocalizationKeyParams));
            notificationButtonText->SetText(localizationManager->Get("Notification_Popup_Ok_Button"));
        })
        .AddTo(Disposable);
}

Task<> ProfilePopupErrorController::Show(WantToShowProfileErrorPopup request, CancellationToken token) {
    // Must precede the signal, since the subscription reads it. This is no coroutine, so both
    // happen at the call, not at the await.
    requested = std::move(request);
    Emit(menus::WantToShowPopup{PopupType::ProfileError});
    return ErrorPopupCloseTask(token);
}

Task<> ProfilePopupErrorController::ErrorPopupCloseTask(CancellationToken token) {
    co_await popups->WaitForAnswer(PopupType::ProfileError, token);
    co_await NextFrame(token);
}

}  // namespace tessary::leaderboard
