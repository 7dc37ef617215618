/*
 * Turns what happens around the daily wheel popup into events for one state machine, whose current
 * state then decides what the popup does and allows. A back press, for instance, must pass CanBack
 * and then reaches the machine as WantToClose. Spinning, revealing a reward and offering choices
 * are separate states of that machine, so the order of play is set there and not in this class.
 */
#pragma once

#include "ads/ad_streams.h"
#include "daily/premium/premium_daily_reward.h"
#include "daily/reward_grant_signals.h"
#include "daily/wheel/internal/available_controller.h"
#include "daily/wheel/internal/reward_generator.h"
#include "daily/wheel/internal/wheel_layout.h"
#include "daily/wheel/internal/wheel_state_machine.h"
#include "daily/wheel/internal/wheel_utils.h"
#include "framework/localization/remaining_time_text_controller.h"
#include "menus/popups/popup_with_back_button_controller.h"

namespace tessary::daily {

/// The `DailyRewardPopup`.
class DailyRewardPopupWheelExposer : public SceneComponent {
public:
    // Each getter searches for its node on every call, while the groups and the text below are
    // looked up once, when the component is built. The paths must match the node names in the
    // scene.
    WheelExposer& Wheel() const { return Find("DailyReward/Wheel").Component<WheelExposer>(); }
    ui::IButton& ButtonFirstSpin() const { return Find("DailyReward/SpinButton").Component<ui::IButton>(); }
    ui::IButton& ButtonRewardedVideo() const { return Find("DailyReward/VideoButton").Component<ui::IButton>(); }
    ui::IButton& ButtonPremium() const { return Find("DailyReward/PremiumButton").Component<ui::IButton>(); }

    Group FirstSpin = Find("DailyReward/FirstSpin");
    Group Choices = Find("DailyReward/Choices");
    Text RewardedDescriptionText = Find("DailyReward/Description");
};

/// Feeds the wheel's state machine with what the player, the popup queue and the videos do, and acts on each state.
class DailyRewardWheelPopupController final
    : public menus::PopupWithBackButtonAbstractController,
      public Emits<ISingleDailyRewardConsumedStream, DailyRewardBoxOpenInfo, DailyRewardFreeSpinConsumed,
                   EveryDailyRewardConsumedSignal, WantToOpenPremiumDailyRewardFromClassicDailyReward> {
public:
    DailyRewardWheelPopupController()
        : PopupWithBackButtonAbstractController(menus::PopupType::DailyReward, "DailyReward",
                                                menus::BackControl::Button) {}

private:
    using State = DailyRewardWheelOfFortuneState;
    using Event = DailyRewardWheelOfFortuneEvent;

    void InitializeController() override;
    // WaitForCloseOrRewarded is the one state where WantToClose starts the closing of the wheel,
    // so back is refused while a spin, a reveal or a video runs. WaitForPremiumClosed takes that
    // event too, but there it leads to TemporaryClosing.
    bool CanBack() const override { return machine.CurrentState() == State::WaitForCloseOrRewarded; }
    // This only asks: the machine still has to pass through ClosingWheel and Closing, and reaches
    // Closed on CloseComplete.
    void ClosePopup() override { Raise(Event::WantToClose); }
    /// The way out comes with the choices, not with the popup.
    void ShowBackControlAfterDelay() override {}

    Observable<Event> Events() const;
    void Raise(Event event) { machine.HandleTransitionEvent(event); }
    void Enter(State state);
    void FadeControls(State state) const;
    void Reset();
    Task<> Spin(CancellationToken token);
    Task<> Reveal(CancellationToken token);
    void OfferChoices();
    void Describe(bool spinsLeft, bool hasPremiumSpin);
    void StopCountdown();

    DailyRewardWheelStateMachine machine;
    DailyWheelLayout layout;
    economy::Rewardable currentReward;
    int nextBoxIndex = 0;
    CancellationTokenSource work;
    std::optional<framework::RemainingTimeTextEntity> countdown;

    Inject<IDailyRewardConfigurationController> configuration;
    Inject<DailyRewardAvailableController> spins;
    Inject<DailyRewardGenerator> generator;
    Inject<IPremiumDailyRewardStatusController> premium;
    Inject<economy::IAnimationRewardsController> reveals;
    Inject<ads::IRewardedVideoPlayer> videoPlayer;
    Inject<ads::IAdRewardedResultStream> videoResults;
    Inject<ads::IAdIsRewardedVideoReadyController> video;
    Inject<framework::ILocalizationManager> localization;
    Inject<framework::RemainingTimeTextController> countdowns;

    Inject<DailyRewardPopupWheelExposer> view{"DailyReward"};
};

}  // namespace tessary::daily
