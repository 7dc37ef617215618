/*
 * Drives the star prompt between two signals: one that asks for the popup to be shown and one that
 * asks for it to be hidden. Showing and hiding happen elsewhere, and the popup state stream
 * reports each phase back to Follow, which resets or animates the view. The chosen score is kept
 * in the controller and reaches the view through SetScore, so the stars drawn and the score judged
 * in Submit stay the same.
 */
#include "menus/rating/internal/rate_the_game_popup_controller.h"

#include "platform/log.h"

namespace tessary::menus {

using RateApplicationPopupHelper::IsRateApplicationPopup;

Observable<int> RatePopupScript::OnStarChosen() const {
    // The signal has to carry the star as its first argument, since front() on an empty list is
    // undefined.
    return OnSignal("starChosen").Select([](const std::vector<Value>& arguments) { return arguments.front().AsInt(); });
}

void RatePopupScript::DrawScore(int score) const {
    Set("score", score);
    rateButton->SetInteractable(score > 0);
}

void RateTheGamePopupController::Open(PopupType type) {
    if (!IsRateApplicationPopup(type)) return Log::Warning("The popup type doesn't match !");
    Emit(WantToShowRateTheGamePopup{type});
}

void RateTheGamePopupController::InitializeController() {
    // The stream also reports other popups. Without this filter, one of them opening would reset
    // the score.
    popupStates->Where([](const PopupState& state) { return IsRateApplicationPopup(state.CustomInfo); })
        .Subscribe([this](const PopupState& state) { Follow(state); })
        .AddTo(Disposable);

    frame->OnStarChosen().Subscribe([this](int stars) { SetScore(stars); }).AddTo(Disposable);
    frame->RateButton().OnClickAsObservable().Subscribe([this] { Submit(); }).AddTo(Disposable);
    frame->TapToContinueButton.OnClick()
        .Subscribe([this] { Emit(WantToHideRatePopup{PopupClosingReason::Back}); })
        .AddTo(Disposable);
}

void RateTheGamePopupController::Follow(const PopupState& state) {
    // Only the Opened phase enables the button, so a tap during the opening or closing animation
    // does nothing.
    frame->TapToContinueButton.SetInteractable(state.IsOpened(state.CustomInfo));
    switch (state.TransitionState) {
        case PopupTransitionState::Opening:
            frame->ResetControls();
            // Clears the stars of an earlier showing and, through DrawScore, disables the submit
            // button again.
            SetScore(0);
            break;
        case PopupTransitionState::Opened: frame->TapToContinueAppearTimeline.Play(); break;
        case PopupTransitionState::Closing:
            frame->TapToContinueAppearTimeline.Stop();
            frame->TapToContinueDisappearTimeline.Play();
            break;
        case PopupTransitionState::Closed: break;
    }
}

void RateTheGamePopupController::SetScore(int stars) {
    score = stars;
    frame->DrawScore(score);
}

int RateTheGamePopupController::MinScoreForNativeRating() const {
    return config->GetIntValue(levels::DefaultConfigKeys::RateApplicationMinScoreForNativeRating);
}

void RateTheGamePopupController::Submit() {
    // The threshold itself counts as pleased: with a minimum of 4, a score of 4 gives Accept and 3
    // gives Decline.
    const bool pleased = score >= MinScoreForNativeRating();
    Emit(WantToHideRatePopup{pleased ? PopupClosingReason::Accept : PopupClosingReason::Decline});
}

}  // namespace tessary::menus
