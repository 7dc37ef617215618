/*
 * Decides whether notifications are active and when the player may be asked for permission, and
 * binds these parts together with the reminder classes. NotificationsController holds the shared
 * status: it recomputes it from the player's toggle, and the toggle button's root and the
 * reminders read it through INotificationsController. A separate stream turns a popup choice or a
 * button click into a reason to ask.
 */
#include "daily/wheel/daily_reward.h"
#include "framework/core/streams.h"
#include "framework/framework_installers.h"
#include "framework/notifications/internal/reminders.h"
#include "levels/user/user_account.h"
#include "menus/popups/popup_state.h"
#include "platform/engine/node.h"
#include "platform/storage/preference_store.h"
#include "ui/buttons/button.h"

namespace tessary::framework {
namespace {

// The slot runs from 00:00 up to, but not including, 08:00: a reminder due at 03:00 moves to
// 08:00, and one due at 08:00 stays.
constexpr int QuietFromHour = 0;
constexpr int QuietHours = 8;

class NotificationsController final : public AbstractController, public INotificationsController {
public:
    const IReadOnlyReactiveProperty<framework::NotificationsStatus>& NotificationsStatus() const override {
        return status;
    }

private:
    void InitializeController() override {
        // Until this call the service has a start hour of -1 and shifts nothing.
        service->SetNotificationsOffTimeSlot(QuietFromHour, QuietHours);
        // The three sources serve only as triggers; their values are dropped and the toggle is
        // read afresh in the subscriber.
        Merge(account->DailyRewardNotificationsToggled().AsUnit(), dailyReward->Available().AsUnit(),
              dailyRewardCount->Count().AsUnit())
            .SkipUntil(*loadingCompleted)
            .Subscribe([this] {
                // The first flag is true from the first computation on, so only the toggle decides
                // IsActive. The notification is forced because a reward change can leave both
                // flags as they were.
                status.SetAndForceNotify({true, account->DailyRewardNotificationsToggled().Value().Toggled});
            })
            .AddTo(Disposable);
    }

    Inject<ILocalNotificationsService> service;
    Inject<ILoadingCompletedStream> loadingCompleted;
    Inject<levels::IUserAccountAndPreferencesController> account;
    Inject<daily::IDailyRewardStatusController> dailyReward;
    Inject<daily::IDailyRewardCountController> dailyRewardCount;
    // Starts with both flags false, so nothing counts as active before the first computation.
    ReactiveProperty<framework::NotificationsStatus> status;
};

// Follows FeatureAvailable and not NotificationsEnabled, so a player who has switched
// notifications off keeps the button to switch them on again.
class NotificationToggleController final : public AbstractController {
    void InitializeController() override {
        notifications->NotificationsStatus()
            .Subscribe([this](const NotificationsStatus& status) { toggleRoot->SetActive(status.FeatureAvailable); })
            .AddTo(Disposable);
    }

    Inject<INotificationsController> notifications;
    Inject<Node> toggleRoot{"PauseMenu/ToggleDailyRewardNotificationsButtonRoot"};
};

/// The two moments at which the player has shown an interest in notifications.
class AskForNotificationIfNeededStream final : public AbstractHotStream<IAskForNotificationIfNeededStream> {
    Observable<AskForNotificationsReasons> Describe() override {
        // All three must hold: the popup is closed, it was accepted, and at most one reward has
        // been consumed. A count of 1 passes, a count of 2 does not.
        const auto acceptedAfterFirstReward = [](const menus::PopupState& state) {
            return state.IsClosed(menus::PopupType::DailyRewardAskNotifications) &&
                   state.ClosingReason == menus::PopupClosingReason::Accept &&
                   PreferenceStore::GetInt("DailyReward_ConsumedCount") <= 1;
        };
        // Only the click route looks at the permission here. The popup route does not, so a
        // subscriber has to check it before asking.
        return Merge(popups->CurrentPopupState()
                         .Where(acceptedAfterFirstReward)
                         .To(AskForNotificationsReasons::AfterFirstDailyReward),
                     toggleButton->OnClickAsObservable()
                         .Where([this] { return service->MustAskNotification(); })
                         .To(AskForNotificationsReasons::NotificationButtonClick));
    }

    Inject<menus::IPopupController> popups;
    Inject<ILocalNotificationsService> service;
    Inject<ui::IButton> toggleButton{"OptionsMenu/ToggleDailyRewardNotificationsButton"};
};

}  // namespace

void GameNotificationsInstaller::InstallBindings(Container& container) const {
    BindController<NotificationsController, INotificationsController>(container);
    BindController<NotificationToggleController>(container);
    BindStream<WantToScheduleNofiticationStream>(container);
    BindStream<WantToCancelNofiticationStream>(container);
    BindController<ReminderNotificationsToCancelController>(container);
    BindController<ReminderNotificationsToSendController>(container);
    BindStream<AskForNotificationIfNeededStream>(container);
    // Bound as a plain subject, so that classes which inject the stream can still be built.
    container.BindSubject<IWantToShowIOSApplicationSettingNotificationsAreDisabledPopupStream>().InterfacesOnly();
}

}  // namespace tessary::framework
