#pragma once

#include "framework/vibrations/vibration_streams.h"
#include "platform/engine/scene_component.h"
#include "platform/engine/services.h"
#include "ui/animation/animators.h"
#include "ui/buttons/button.h"
#include "ui/buttons/video_availability.h"

namespace tessary::ui {

/// The script of `FeedbackButton` and of every button made from it: animation, sound and haptic on each tap.
class FeedbackButtonScript : public SceneComponent, public IButton {
public:
    Observable<> OnClickAsObservable() const override;
    Observable<> OnClickStartedAsObservable() const override;
    void SetInteractable(bool value) override { Set("interactable", value); }

    tessary::Button Button = Find("tapArea");
    ButtonFeedbackACReceiver Receiver = Find("animator");
    ButtonFeedbackACDispatcher Dispatcher = Find("animator");

protected:
    void Awake() override;

private:
    void GiveFeedback();

    Inject<IAudio> audio;
    Inject<framework::IVibrator> vibrator;
};

/// The script of `TextButton`.
class FeedbackTextButtonScript : public FeedbackButtonScript {
public:
    Text Textfield = Find("label");
};

/// The script of `AdButton`, which has one face while a video is ready and another while none is.
class AdButtonScript : public FeedbackTextButtonScript {
public:
    void SetAvailable(bool available) const { Set("available", available); }

    Group RootCanvasGroup = *this;

private:
    void Awake() override;

    Inject<IObservable<VideoAvailability>> video;
};

/// The script of `PlainButton`: no feedback, so the press start and the click are the same event.
class ButtonWrapper : public SceneComponent, public IButton {
public:
    Observable<> OnClickAsObservable() const override { return Button.OnClick(); }
    Observable<> OnClickStartedAsObservable() const override { return Button.OnClick(); }
    void SetInteractable(bool value) override { Button.SetInteractable(value); }

    tessary::Button Button = *this;
};

/// A `PlainButton` that also gives the selection haptic.
class VibrateSelectionButtonScript : public ButtonWrapper {
    void Awake() override;

    Inject<framework::IHapticSelectionVibrationStream> hapticSelectionVibrationSetter;
};

/// The script of `Toggle`. A click only reports: the owner of the setting answers with `SetNewStatus`.
class ToggleButtonScript : public FeedbackButtonScript {
public:
    Observable<> OnClickAsObservable() const override { return Button.OnClick(); }
    Observable<> OnClickStartedAsObservable() const override { return Button.OnClick(); }

    /// Slides if the switch is on screen, and jumps otherwise.
    void SetNewStatus(bool enable);
    void SetOn() { Jump(true); }
    void SetOff() { Jump(false); }
    void SetOnAnimation() { Slide(true); }
    void SetOffAnimation() { Slide(false); }
    bool IsOn() const { return currentState; }

private:
    void Jump(bool on);
    void Slide(bool on);

    bool currentState = false;
    Tween currentSequence;
};

}  // namespace tessary::ui
