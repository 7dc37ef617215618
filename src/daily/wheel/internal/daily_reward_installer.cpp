/*
 * Wires the daily wheel into the container and adds the reactions that surround its popup. One
 * stream decides when the popup is shown, another offers reminders after the first visit, and a
 * controller schedules a local notification while the player is away. They share no state of their
 * own: they listen to popup states and signals, and ask the availability and count controllers at
 * the moment an event arrives.
 */
#include "daily/daily_installers.h"
#include "daily/wheel/internal/status_controllers.h"
#include "daily/wheel/internal/wheel_popup_controller.h"
#include "framework/core/streams.h"
#include "framework/notifications/notification_streams.h"
#include "framework/notifications/notifications.h"
#include "menus/home/splash_menu_signals.h"
#include "menus/popups/popup_routes.h"

namespace tessary::daily {
namespace {

using menus::PopupState;
using menus::PopupType;
using menus::WantToShowPopup;

/// The home menu's button, and the return from what the wheel made way for.
class WantToShowDailyRewardPopupStream final : public AbstractHotStream<WantToShowPopup> {
    // Merges three reasons to show the wheel: the home button, the closing of the failed video's
    // error popup, and the end of a premium visit that began here. A request is dropped if the
    // wheel's popup is open at that moment.
    Observable<WantToShowPopup> Describe() override {
        const auto afterFailedVideo = popups->CurrentPopupState().Where(
            [](const PopupState& popup) { return popup.IsClosing(PopupType::RewardedAdErrorDailyReward); });
        // Each opening of the premium wheel replaces what is being waited for. Opened from the
        // classic wheel, its closing leads back here; opened from another source, the empty stream
        // takes over, so its closing has no effect.
        const auto afterPremiumWheel = premiumOpened->SelectSwitch([this](const WantToOpenPremiumDailyReward& request) {
            return request.Source == OpenPremiumDailyRewardSource::ClassicDailyReward ? premiumClosed->AsUnit()
                                                                                      : Observable<>();
        });
        return Merge(homeButton->AsUnit(), afterFailedVideo.AsUnit(), afterPremiumWheel)
            .Where([this] { return !popups->CurrentPopupState().Value().IsOpened(PopupType::DailyReward); })
            .To(WantToShowPopup{PopupType::DailyReward});
    }

    Inject<IObservable<menus::WantToShowDailyRewardPopupFromSplashMenu>> homeButton;
    Inject<IObservable<WantToOpenPremiumDailyReward>> premiumOpened;
    Inject<IObservable<WantToClosePremiumDailyReward>> premiumClosed;
    Inject<menus::IPopupController> popups;
};

/// Offers reminders once the very first visit of the wheel is over.
class WantToShowSendDailyRewardNotificationPopupStream final : public AbstractHotStream<WantToShowPopup> {
    Observable<WantToShowPopup> Describe() override {
        // The end of a visit is only the trigger; the offer waits until the popup has closed, so
        // the two do not overlap. The count is read at that later moment and includes the visit
        // just ended: after the first visit it is 1 and the offer is made, after the second it is
        // 2 and it is not.
        return visitEnded
            ->SelectSwitch([this] {
                // First ends the wait after one closing, so a later closing needs a new end of
                // visit before it can lead to an offer.
                return popupStates
                    ->Where([](const PopupState& popup) { return popup.IsClosed(PopupType::DailyReward); })
                    .First();
            })
            .Where([this] { return visits->Count().Value() < 2; })
            .To(WantToShowPopup{PopupType::DailyRewardAskNotifications});
    }

    Inject<IEveryDailyRewardConsumedStream> visitEnded;
    Inject<IObservable<PopupState>> popupStates;
    Inject<IDailyRewardCountController> visits;
};

/// Tells a player who has left the app when the next free spin is due.
class DailyRewardNotificationController final : public AbstractController {
    static constexpr auto Id = framework::NotificationType::DailyRewardAvailable;

    void InitializeController() override {
        // With a free spin still waiting there is no later moment to announce, so nothing is
        // scheduled.
        playerLeft->Where([this] { return !spins->FreeSpinAvailable(); })
            .Subscribe([this] { Schedule(); })
            .AddTo(Disposable);
        playerIsBack->Subscribe([this] { notifications->CancelNotification(Id); }).AddTo(Disposable);
    }

    // The delay is measured from now to the published date: at 15:30, with the next spin due at
    // 18:00, it is two and a half hours. The date comes from the last availability check.
    void Schedule() const {
        notifications->SendNotification(
            {.Id = Id,
             .Delay = spins->AvailabilityUpdate().Value().NextDateRewardAvailable - clock->Now(),
             .Title = localization->Get("Daily_Reward_Notification_Available_Title"),
             .Message = localization->Get("Daily_Reward_Notification_Available_Text")});
    }

    Inject<framework::IWantToScheduleNofiticationStream> playerLeft;
    Inject<framework::IWantToCancelNofiticationStream> playerIsBack;
    Inject<framework::ILocalNotificationsService> notifications;
    Inject<framework::ILocalizationManager> localization;
    Inject<IDailyRewardAvailableController> spins;
    Inject<IClock> clock;
};

}  // namespace

// Controllers bound with an interface are the ones other classes reach through that interface; the
// rest work by subscribing or are used by their own type.
void GameDailyRewardInstaller::InstallBindings(Container& container) const {
    BindController<DailyRewardAvailableController, IDailyRewardAvailableController>(container);
    BindController<DailyRewardConfigurationController, IDailyRewardConfigurationController>(container);
    BindController<DailyRewardGenerator>(container);
    BindController<DailyRewardNotificationController>(container);
    BindController<DailyRewardWheelPopupController>(container);
    BindController<DailyRewardStatusController, IDailyRewardStatusController>(container);
    BindController<SaveDailyRewardCountController, IDailyRewardCountController>(container);

    menus::BindPopupLayout(container, PopupType::DailyReward, "DailyReward");
    BindStream<WantToShowDailyRewardPopupStream>(container);
    // The wheel's controller emits this signal when it enters its closing state, and this binding
    // turns it into the hiding of the popup.
    menus::HidePopupOn<EveryDailyRewardConsumedSignal>(container);
    BindStream<WantToShowSendDailyRewardNotificationPopupStream>(container);
}

}  // namespace tessary::daily
