/*
 * Schedules a batch of reminders when the player leaves and cancels it on return. The two streams
 * define leaving and returning from focus changes and the end of loading; the two controllers act
 * on them, sharing the list of ids below.
 */
#include "framework/notifications/internal/reminders.h"

#include "platform/log.h"

namespace tessary::framework {
namespace {

using enum NotificationType;
// Listed by hand because the ids have a gap: ReminderLevel7 is 8, as 7 belongs to
// DailyRewardAvailable. The length must match textNumbers.
constexpr std::array Reminders{ReminderLevel1, ReminderLevel2, ReminderLevel3, ReminderLevel4,
                               ReminderLevel5, ReminderLevel6, ReminderLevel7};

}  // namespace

Observable<> WantToScheduleNofiticationStream::Describe() {
    // The status is read at the moment of leaving, so the latest toggle counts.
    return focus->SkipUntil(*loadingCompleted)
        .Where([this](const ApplicationFocus& change) {
            return !change.AppHasFocus && notifications->NotificationsStatus().Value().IsActive();
        })
        .AsUnit();
}

Observable<> WantToCancelNofiticationStream::Describe() {
    // Does not look at the status; the cancelling controller does that itself.
    return Merge(loadingCompleted->First(), focus->Where(&ApplicationFocus::AppHasFocus).AsUnit());
}

void ReminderNotificationsToSendController::InitializeController() {
    playerLeft->Subscribe([this] { Send(); }).AddTo(Disposable);
}

void ReminderNotificationsToSendController::Send() {
    Log::Info("ReminderNotificationsToSendController. Preparing reminder notifications");
    // Shuffling a list without repeats gives each reminder a different text. If it now starts with
    // 3, ReminderLevel1 takes delay 1 with title 3 and message 3: the delay follows the position,
    // the text the shuffled number.
    random->Shuffle(textNumbers);
    for (size_t i = 0; i < Reminders.size(); ++i) {
        service->SendNotification({
            .Id = Reminders[i],
            .Delay =
                TimeSpan::FromMinutes(config->GetIntValue(Format("notification_reminder_delay_minutes_{0}", i + 1))),
            .Title = localization->Get(Format("Notifications_Reminder_Title_{0}", textNumbers[i])),
            .Message = localization->Get(Format("Notifications_Reminder_{0}", textNumbers[i])),
        });
    }
}

void ReminderNotificationsToCancelController::InitializeController() {
    playerBack->Where([this] { return notifications->NotificationsStatus().Value().IsActive(); })
        .Subscribe([this] {
            Log::Info("ReminderNotificationsToCancelController. Cancelling notifications.");
            for (const NotificationType reminder : Reminders) service->CancelNotification(reminder);
        })
        .AddTo(Disposable);
}

}  // namespace tessary::framework
