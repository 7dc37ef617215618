#include "meta/themes/internal/theme_unlock_popup_controller.h"

namespace tessary::meta {

using menus::PopupType::ThemeUnlock;

void ThemeUnlockPopupController::InitializeController() {
    fromThemeMenu->Subscribe([this](const WantToShowThemePopupFromThemeMenu& tapped) { Request({tapped.Theme, false}); }).AddTo(Disposable);
    fromEndGame->Subscribe([this](const WantToShowThemePopupFromEndGame& reached) { Request({reached.Theme, true}); }).AddTo(Disposable);
    popups->CurrentPopupState().Subscribe([this](const menus::PopupState& state) { OnPopupState(state); }).AddTo(Disposable);
    buttonValid->OnClickAsObservable().Subscribe([this] { Answer(true); }).AddTo(Disposable);
    Merge(buttonDeny->OnClickAsObservable(), backKey->AsUnit()).Subscribe([this] { Answer(false); }).AddTo(Disposable);
}

void ThemeUnlockPopupController::Request(const WantToShowThemePopup& request) {
    requested = request;
    popup->Set("themeName", localization->Get(Format("Theme_{0}_Name", request.Theme.Id)));
    popup->Set("accent", request.Theme.SuperHighLightColor);
    popup->Set("justUnlocked", request.JustUnlocked);
    Emit(request);
}

void ThemeUnlockPopupController::OnPopupState(const menus::PopupState& state) {
    if (state.IsOpening(ThemeUnlock)) {
        applyThemeOnClose = false;
        themes->SetTemporaryBackground(requested.Theme.Id);
    } else if (state.IsClosing(ThemeUnlock) || state.IsClosed(ThemeUnlock)) {
        themes->EndTemporaryBackground(applyThemeOnClose);
    }
}

void ThemeUnlockPopupController::Answer(bool apply) {
    if (!popups->CurrentPopupState().Value().IsOpened(ThemeUnlock)) return;
    applyThemeOnClose = apply;
    Emit(WantToHideThemePopup{requested.JustUnlocked, apply});
}

}  // namespace tessary::meta
