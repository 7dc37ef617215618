/*
 * Runs a visit of the daily wheel as a state machine. Popup transitions, button clicks and video
 * results are merged into one stream of events that is fed to the machine, and each new state is
 * handled in Enter, which starts a spin, a reveal, a video or the closing. Longer work reports
 * back by raising the next event. The spins themselves are recorded elsewhere, through the signals
 * emitted here, and the counts are read back from the availability controller.
 */
#include "daily/wheel/internal/wheel_popup_controller.h"

#include "platform/log.h"

namespace tessary::daily {
namespace {

using enum DailyRewardWheelOfFortuneState;
using enum DailyRewardWheelOfFortuneEvent;

constexpr auto VideoSource = ads::RewardedAdSourceType::DailyReward;
constexpr double FirstSpinFadeSeconds = 0.5;
constexpr double ChoicesFadeSeconds = 1;

}  // namespace

void DailyRewardWheelPopupController::InitializeController() {
    PopupWithBackButtonAbstractController::InitializeController();
    configuration->Configuration()
        .Subscribe([this](const DailyRewardConfiguration& rules) {
            // The layout is kept as well as shown, because Spin needs it to find where the drawn
            // reward lies.
            layout = DailyWheelLayout(rules.RewardsAndWeights);
            view->Wheel().SetSegments(layout.Segments());
        })
        .AddTo(Disposable);
    video->IsRewardedVideoReady()
        .Subscribe([this](bool ready) { view->Choices.Set("videoReady", ready); })
        .AddTo(Disposable);

    Events().Subscribe([this](Event event) { Raise(event); }).AddTo(Disposable);
    // Deferred, because entering a state may raise the next event.
    machine.ObserveOnMainThread().Subscribe([this](State state) { Enter(state); }).AddTo(Disposable);
}

// The popup filter compares with this popup's type and the video filter with this wheel's source,
// so other popups and videos do not move the machine.
Observable<DailyRewardWheelOfFortuneEvent> DailyRewardWheelPopupController::Events() const {
    const auto popupIs = [this](menus::PopupTransitionState step) {
        return popupStates->Where([this, step](const menus::PopupState& popup) { return popup.Is(myPopupType, step); });
    };
    const auto videoEnds = [this](ads::AdRewardedResultType how) {
        return videoResults->Where([how](const ads::AdRewardedResult& result) {
            return result.SourceInfo == VideoSource && result.ResultType == how;
        });
    };
    return Merge(popupIs(menus::PopupTransitionState::Opening).To(WantToOpen),
                 popupIs(menus::PopupTransitionState::Opened).To(OpenComplete),
                 popupIs(menus::PopupTransitionState::Closed).To(CloseComplete),
                 view->ButtonFirstSpin().OnClickAsObservable().To(RequestFirstSpin),
                 view->ButtonRewardedVideo().OnClickAsObservable().To(RewardedVideoRequest),
                 view->ButtonPremium().OnClickAsObservable().To(WantToOpenPremiumDailyRewardPopup),
                 videoEnds(ads::AdRewardedResultType::Completed).To(RewardedVideoSuccess),
                 videoEnds(ads::AdRewardedResultType::Error).To(RewardedVideoFail),
                 videoEnds(ads::AdRewardedResultType::Skipped).To(RewardedVideoSkip));
}

void DailyRewardWheelPopupController::Enter(State state) {
    // Handled before the check below, since closing is the one state whose clean-up must run even
    // though the machine is already closed.
    if (state == Closed) return Reset();
    if (machine.CurrentState() == Closed) return;  // Closed from outside in the meantime.

    FadeControls(state);
    switch (state) {
        case OpeningWheel:
            view->Wheel().SetLights(true);
            // Without a free spin the visit skips the first-spin button and takes the Restart
            // event instead.
            return Raise(spins->FreeSpinAvailable() ? OpenWheelComplete : Restart);
        case WheelSpinning: return Spin(work.Renew(Token())).Forget();
        case RewardAnimation: return Reveal(work.Renew(Token())).Forget();
        case WaitForCloseOrRewarded: return OfferChoices();
        // The back control goes away before the video starts; OfferChoices brings it back when the
        // choices are shown again.
        case WaitForRewardedResult: HideBackControl(); return videoPlayer->Play(VideoSource);
        case WaitForPremiumClosed:
            Emit(WantToOpenPremiumDailyRewardFromClassicDailyReward{});
            // The premium request is sent first, then this visit is ended; the return to the wheel
            // is handled by the stream that shows the popup.
            return Raise(WantToClose);
        // Hides the popup without emitting the end-of-visit signal, so this step does not count as
        // a visit.
        case TemporaryClosing: return PopupWithBackButtonAbstractController::ClosePopup();
        case ClosingWheel: return Raise(CloseWheelComplete);
        // The popup is hidden in response to this signal, and its Closed transition then comes
        // back as CloseComplete.
        case Closing: return Emit(EveryDailyRewardConsumedSignal{});
        default: return;
    }
}

// Called on entering a state other than Closed, so both groups match the state: the first-spin
// button shows in WaitForFirstSpin, the choices in WaitForCloseOrRewarded, and elsewhere both fade
// out. Running tweens are stopped first, or an old fade would compete with the new one.
void DailyRewardWheelPopupController::FadeControls(State state) const {
    view->FirstSpin.KillTweens();
    view->FirstSpin.Fade(state == WaitForFirstSpin, FirstSpinFadeSeconds);

    const bool choosing = state == WaitForCloseOrRewarded;
    view->Choices.KillTweens();
    // Input switches at once while the fade takes its time, so choices that are fading out no
    // longer react.
    view->Choices.SetInput(choosing);
    view->Choices.FadeTo(choosing ? 1 : 0, ChoicesFadeSeconds);
}

// Brings the view and the fields back to the state a new visit expects. The running spin or reveal
// is cancelled first, so that it does not go on working for a closed popup.
void DailyRewardWheelPopupController::Reset() {
    work.Cancel();
    StopCountdown();
    view->Wheel().SetLights(false);
    for (const Group& area : {view->FirstSpin, view->Choices}) {
        area.KillTweens();
        area.SetAlphaInteractableBlockRaycast(false);
    }
    nextBoxIndex = 0;
    currentReward = nullptr;
}

Task<> DailyRewardWheelPopupController::Spin(CancellationToken token) {
    // Paid first: the player keeps the reward even if the app closes while the wheel turns.
    currentReward = generator->GetRandomAvailableReward();
    // The first spin of a visit gets index 0, the second 1, even when earlier visits of the same
    // interval have spun too. This signal puts the box on record, which Reveal relies on when it
    // counts.
    Emit(DailyRewardBoxOpenInfo{nextBoxIndex++, currentReward});
    Emit<ISingleDailyRewardConsumedStream>(currentReward);

    co_await DailyRewardWheelUtils::SpinWheel(&view->Wheel(), layout.SegmentOf(*currentReward), token);
    Raise(SpinComplete);
}

Task<> DailyRewardWheelPopupController::Reveal(CancellationToken token) {
    // The current spin is already in the count, so 1 means the first spin of the interval; a video
    // spin after it finds 2 or more and does not restart the interval.
    if (spins->OpenedBoxCount() == 1) Emit(DailyRewardFreeSpinConsumed{});
    try {
        const auto reveal = DailyRewardWheelUtils::RevealOf(economy::AnimationSource::DailyReward, currentReward);
        co_await reveals->WaitForRewardAnimation(reveal, token);
    } catch (const std::logic_error& error) {
        // A reward that cannot be shown is logged and the visit goes on: without the event raised
        // below, the machine would stay in RewardAnimation.
        Log::Exception("The daily wheel cannot show its reward: {}", error.what());
    }
    Raise(RewardAnimationComplete);
}

// Refreshes the choices from the current counts on entering the state, as the spin just made has
// changed them.
void DailyRewardWheelPopupController::OfferChoices() {
    const bool spinsLeft = spins->IsDailyRewardLeft();
    const bool hasPremiumSpin = premium->GetStatus().SpinAvailable > 0;
    view->Choices.Set("spinsLeft", spinsLeft);
    view->Choices.Set("videoSpins", spins->RewardedAdSpinAvailableCount());
    view->Choices.Set("hasPremiumSpin", hasPremiumSpin);
    Describe(spinsLeft, hasPremiumSpin);
    PopupWithBackButtonAbstractController::ShowBackControlAfterDelay();
}

void DailyRewardWheelPopupController::Describe(bool spinsLeft, bool hasPremiumSpin) {
    const Text& description = view->RewardedDescriptionText;
    // The previous countdown is released before the same text is written, otherwise it could go on
    // replacing the new description.
    StopCountdown();
    if (spinsLeft) {
        description.SetText(localization->Get(hasPremiumSpin ? "Daily_Reward_Popup_Premium_Button_Description"
                                                             : "Daily_Reward_Popup_Premium_Button_Description_4"));
    } else {
        // With the limit reached, the text counts down to the next free spin; the handle is kept
        // so that StopCountdown can release it.
        countdown = countdowns->ManageText(description, spins->NextAvailableDailyTime(),
                                           hasPremiumSpin ? "Daily_Reward_Popup_Premium_Button_Description_2"
                                                          : "Daily_Reward_Popup_Premium_Button_Description_3");
    }
}

void DailyRewardWheelPopupController::StopCountdown() {
    // The exchange empties the field as it reads it, so a second call, for instance from Reset
    // after Describe, does nothing.
    if (const auto running = std::exchange(countdown, std::nullopt)) countdowns->StopManagingText(*running);
}

}  // namespace tessary::daily
