/*
 * Runs the way out of a popup: the control is reset at opening, brought in after a delay once
 * opened, and taken away at closing. The flag canBack is the gate that the back button, the tap
 * control and the back key share, and it opens only when the appear animation has finished.
 * HideBackControl cancels an appearance still under way, so a popup closed early does not get its
 * control afterwards.
 */
#include "menus/popups/popup_with_back_button_controller.h"

namespace tessary::menus {

void PopupWithBackButtonAbstractController::InitializeController() {
    HandleBack();
    ForceResetBackButtons();
    HandleShowHideBackButtons();
}

void PopupWithBackButtonAbstractController::HandleBack() {
    SetCanBack(false);
    // The back key has no interactable state to switch off, so the filter is what holds it back.
    // CanBack and ClosePopup are virtual and called at each event, so overrides take effect here.
    Merge(frame->BackButton().OnClickAsObservable(), frame->TapToContinueButton.OnClick(), *backKey)
        .Where([this] { return CanBack(); })
        .Subscribe([this] { ClosePopup(); })
        .AddTo(Disposable);
}

void PopupWithBackButtonAbstractController::ForceResetBackButtons() {
    popupStates->Where([this](const PopupState& state) { return state.IsOpening(myPopupType); })
        .Subscribe([this] { frame->ResetControls(); })
        .AddTo(Disposable);
}

void PopupWithBackButtonAbstractController::HandleShowHideBackButtons() {
    popupStates
        ->Subscribe([this](const PopupState& state) {
            if (state.IsOpened(myPopupType)) ShowBackControlAfterDelay();
            if (state.IsClosing(myPopupType)) HideBackControl();
        })
        .AddTo(Disposable);
}

void PopupWithBackButtonAbstractController::ShowBackControlAfterDelay() {
    // Dividing by 1000.0 keeps the fraction: 1500 milliseconds become 1.5 seconds, where integer
    // division would give 1. The token comes from appearance, which HideBackControl cancels.
    BringInControl(frame->TimeBeforeBackAppearInMilliseconds() / 1000.0, appearance.Renew(Token())).Forget();
}

Task<> PopupWithBackButtonAbstractController::BringInControl(double delay, CancellationToken token) {
    if (control == BackControl::None) co_return;
    co_await Delay(delay, token);
    // Set before the animation starts, so a popup that closes halfway through it still plays the
    // disappearance. A cancel during the delay leaves it false, and nothing has to be hidden.
    controlShown = true;
    const Timeline appear =
        control == BackControl::Button ? frame->BackButtonAppearTimeline : frame->TapToContinueAppearTimeline;
    co_await appear.PlayAsync(token, TimelineTaskCancelBehavior::Stop);
    SetCanBack(true);
}

void PopupWithBackButtonAbstractController::HideBackControl() {
    // Cancelling comes first, so the pending coroutine does not go on to open the gate after it
    // has been shut here.
    appearance.Cancel();
    SetCanBack(false);
    // Reads and clears the flag in one step, so the disappearance plays once per appearance. With
    // BackControl::None the flag is never set and the method ends here.
    if (!std::exchange(controlShown, false)) return;
    (control == BackControl::Button ? frame->BackButtonDisappearTimeline : frame->TapToContinueDisappearTimeline)
        .Play();
}

void PopupWithBackButtonAbstractController::ClosePopup() {
    // Shutting the gate before the request makes a second click or back key press during the
    // closing fall through the filter.
    SetCanBack(false);
    closer->ClosePopup(myPopupType);
}

void PopupWithBackButtonAbstractController::SetCanBack(bool value) {
    canBack = value;
    // Only the control chosen at construction becomes interactable; the other stays off even while
    // the back key is accepted.
    frame->BackButton().SetInteractable(value && control == BackControl::Button);
    frame->TapToContinueButton.SetInteractable(value && control == BackControl::TapToContinue);
}

}  // namespace tessary::menus
