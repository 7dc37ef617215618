/*
 * Ties the premium wheel's popup to its scene. The exposer finds the nodes by path, and the
 * controller declares the tasks that wait for a choice, show the information or spin. The flag
 * `waitingForPlayer` links those tasks to the back control, which is refused while it is false.
 * Landed spins are announced as `PremiumDailyRewardSpinConsumed`.
 */
#pragma once

#include "backend/web/web_services.h"
#include "daily/premium/internal/premium_rewards.h"
#include "daily/premium/premium_daily_reward.h"
#include "daily/reward_grant_signals.h"
#include "daily/wheel/internal/wheel_utils.h"
#include "menus/popups/popup_with_back_button_controller.h"
#include "platform/settings.h"

namespace tessary::daily {

/// The `PremiumDailyRewardPopup`.
class PremiumDailyRewardPopupWheelExposer : public SceneComponent {
public:
    WheelExposer& Wheel() const { return Part("Wheel").Component<WheelExposer>(); }
    ui::IButton& SpinButton() const { return Part("SpinButton").Component<ui::IButton>(); }
    ui::IButton& InformationButton() const { return Part("InformationButton").Component<ui::IButton>(); }
    ui::IButton& InformationMoreInfoButton() const { return Part("MoreInfoButton").Component<ui::IButton>(); }
    ui::IButton& InformationGotItButton() const { return Part("GotItButton").Component<ui::IButton>(); }

    // Both timelines are looked up while the exposer is constructed, whereas the buttons above are
    // looked up at each call. These two nodes must therefore be in the scene by then.
    Timeline DisplayInformationTimeline = Part("DisplayInformation");
    Timeline HideInformationTimeline = Part("HideInformation");

private:
    // Names are relative to the popup's root: `Part("SpinButton")` finds
    // `PremiumDailyReward/SpinButton`. A renamed node fails at run time, not at compile time.
    Node Part(const std::string& name) const { return Find("PremiumDailyReward/" + name); }
};

/// While the premium wheel is open the player spins, reads about it or leaves, one thing at a time.
class PremiumDailyRewardWheelPopupController final : public menus::PopupWithBackButtonAbstractController,
                                                     public Emits<PremiumDailyRewardSpinConsumed> {
public:
    PremiumDailyRewardWheelPopupController()
        : PopupWithBackButtonAbstractController(menus::PopupType::PremiumDailyReward, "PremiumDailyReward",
                                                menus::BackControl::Button) {}

private:
    // Leaving is not one of these actions; `CanBack` decides whether it is possible.
    enum class PopupActions { ClickOnInformation, SpinTheWheel };

    void InitializeController() override;
    bool CanBack() const override { return waitingForPlayer; }

    Task<> Life(CancellationToken token);
    Task<PopupActions> WaitForAction(CancellationToken token);
    void SetWaitingForPlayer(bool waiting);
    Task<> ShowInformation(CancellationToken token);
    Task<> Spin(CancellationToken token);
    std::string MoreInfoAddress() const;

    CancellationTokenSource life;
    // Starts false, so going back is refused until this is set.
    bool waitingForPlayer = false;

    Inject<IPremiumDailyRewardStatusController> status;
    Inject<PremiumDailyRewardConfigurationController> configuration;
    Inject<PremiumDailyRewardRewardGenerator> generator;
    Inject<economy::IAnimationRewardsController> reveals;
    Inject<framework::ILocalizationManager> localization;
    Inject<backend::IOpenUrlService> browser;
    Inject<menus::IWantToBackStream> backKey;
    Inject<Settings> settings;

    Inject<PremiumDailyRewardPopupWheelExposer> view{"PremiumDailyReward"};
};

}  // namespace tessary::daily
