#include "menus/rating/internal/rate_the_game_popup_controller.h"

#include "platform/log.h"

namespace tessary::menus {

namespace Keys = levels::DefaultConfigKeys;

bool RateTheGamePopupController::ShouldBeShown(int levelIndex) const {
    if (preferences->RateApplicationClicked().Value().Toggled) return false;
    const int pastFirst = levelIndex - config->GetIntValue(Keys::RateApplicationMinEndGameCount);
    const int frequency = config->GetIntValue(Keys::RateApplicationReminderFrequency);
    return pastFirst == 0 || (pastFirst > 0 && frequency != 0 && pastFirst % frequency == 0);
}

void RateTheGamePopupController::Open(PopupType type) {
    if (!IsRateApplicationPopup(type)) return Log::Warning("The popup type doesn't match !");
    Emit(WantToShowPopup{type});
}

void RateTheGamePopupController::InitializeController() {
    popupStates->Where([](const PopupState& state) { return IsRateApplicationPopup(state.CustomInfo); })
        .Subscribe([this](const PopupState& state) { Follow(state); })
        .AddTo(Disposable);

    frame->OnSignal("starChosen")
        .Subscribe([this](const std::vector<Value>& arguments) { SetScore(arguments.front().AsInt()); })
        .AddTo(Disposable);
    submitButton->OnClickAsObservable().Subscribe([this] { Submit(); }).AddTo(Disposable);
    frame->TapToContinueButton.OnClick()
        .Subscribe([this] { Emit(WantToHidePopup{PopupClosingReason::Back}); })
        .AddTo(Disposable);
}

void RateTheGamePopupController::Follow(const PopupState& state) {
    frame->TapToContinueButton.SetInteractable(state.IsOpened(state.CustomInfo));
    switch (state.TransitionState) {
        case PopupTransitionState::Opening:
            frame->ResetControls();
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
    frame->Set("score", score);
    submitButton->SetInteractable(score > 0);
}

void RateTheGamePopupController::Submit() {
    const bool pleased = score >= config->GetIntValue(Keys::RateApplicationMinScoreForNativeRating);
    Emit(WantToHidePopup{pleased ? PopupClosingReason::Accept : PopupClosingReason::Decline});
}

}  // namespace tessary::menus
