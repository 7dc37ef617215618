/*
 * Runs the theme popup from request to answer. A request fills in the popup and asks for it to be
 * shown; the popup's own state changes then start and end the preview. An answer is only noted and
 * sent on, and the closing that follows settles whether the theme stays.
 */
#include "meta/themes/internal/theme_unlock_popup_controller.h"

namespace tessary::meta {

using menus::PopupType::ThemeUnlock;

void ThemeUnlockPopupController::InitializeController() {
    requests->Subscribe([this](const WantToShowThemePopup& request) { Request(request); }).AddTo(Disposable);
    popups->CurrentPopupState()
        .Subscribe([this](const menus::PopupState& state) { OnPopupState(state); })
        .AddTo(Disposable);
    buttonValid->OnClickAsObservable().Subscribe([this] { Answer(true); }).AddTo(Disposable);
    Merge(buttonDeny->OnClickAsObservable(), backKey->AsUnit()).Subscribe([this] { Answer(false); }).AddTo(Disposable);
}

void ThemeUnlockPopupController::Request(const WantToShowThemePopup& request) {
    requested = request;
    popup->Set("themeName", localization->Get(Format("Theme_{0}_Name", request.Theme.Id)));
    popup->Set("accent", request.Theme.SuperHighLightColor);
    popup->Set("justUnlocked", request.JustUnlocked);
    Emit(menus::WantToShowPopup{ThemeUnlock});
}

void ThemeUnlockPopupController::OnPopupState(const menus::PopupState& state) {
    if (state.IsOpening(ThemeUnlock)) {
        // Reset at each opening, so a popup that closes without an answer does not keep its theme
        // because of an earlier one.
        applyThemeOnClose = false;
        themes->SetTemporaryBackground(requested.Theme.Id);
    } else if (state.IsClosing(ThemeUnlock) || state.IsClosed(ThemeUnlock)) {
        themes->EndTemporaryBackground(applyThemeOnClose);
    }
}

void ThemeUnlockPopupController::Answer(bool apply) {
    // The back key also reports here while the popup is not up.
    if (!popups->CurrentPopupState().Value().IsOpened(ThemeUnlock)) return;
    // Set before the emit, as the closing that it causes reads the flag.
    applyThemeOnClose = apply;
    Emit(WantToHideThemePopup{requested.JustUnlocked, apply});
}

}  // namespace tessary::meta
