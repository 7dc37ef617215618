#include "ui/buttons/button_scripts.h"

namespace tessary::ui {

Observable<> FeedbackButtonScript::OnClickAsObservable() const {
    return Dispatcher.BaseLayerDummyFeedbackPressedOverEnterSubject();
}

Observable<> FeedbackButtonScript::OnClickStartedAsObservable() const {
    return Dispatcher.BaseLayerDummyFeedbackPressedEnterSubject();
}

void FeedbackButtonScript::Awake() {
    Button.OnClick().Subscribe([this] { GiveFeedback(); }).AddTo(Disposable);
}

void FeedbackButtonScript::GiveFeedback() {
    Receiver.pressedSet();
    if (const std::string sound = Get("sound").AsString(); !sound.empty()) audio->Play(sound);
    vibrator->Vibrate(static_cast<framework::VibrationType>(Get("vibration").AsInt()));
}

void AdButtonScript::Awake() {
    FeedbackTextButtonScript::Awake();
    video->Subscribe([this](VideoAvailability now) { SetAvailable(now.Available); }).AddTo(Disposable);
}

void VibrateSelectionButtonScript::Awake() {
    Button.OnClick().Subscribe([this] { hapticSelectionVibrationSetter->Vibrate(); }).AddTo(Disposable);
}

void ToggleButtonScript::SetNewStatus(bool enable) {
    if (IsActiveInHierarchy()) {
        Slide(enable);
    } else {
        Jump(enable);
    }
}

void ToggleButtonScript::Jump(bool on) {
    currentState = on;
    currentSequence.Kill();
    Set("position", on ? 1 : 0);
}

void ToggleButtonScript::Slide(bool on) {
    currentState = on;
    currentSequence.Kill();
    currentSequence = NumberTo("position", on ? 1 : 0, Get("animationDuration").AsNumber());
}

}  // namespace tessary::ui
