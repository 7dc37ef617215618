/*
 * Passes the game's notifications to the device's notification center, subject to the permission
 * and a daily quiet slot. SendNotification stops without permission; otherwise GetDelay moves the
 * time out of the slot, ChannelId supplies a channel, and the result is scheduled. The slot has to
 * be set before sending, since it is applied at that moment and not to what is already scheduled.
 */
#include "framework/notifications/internal/local_notifications_service.h"

#include <cmath>

#include "platform/log.h"

namespace tessary::framework {

void LocalNotificationsAndroidService::SetNotificationsOffTimeSlot(int startHour, int duration) {
    notificationsOffStartHour = startHour;
    notificationsOffDuration = duration;
}

NotificationType LocalNotificationsAndroidService::SendNotification(const LocalNotification& localNotification) {
    if (center->Permission() != NotificationPermission::Allowed) return localNotification.Id;

    // Read once, because GetDelay measures from this moment and the fire time adds the delay back
    // to it; a second reading would miss the slot's end slightly.
    const DateTime now = clock->Now();
    const TimeSpan delay = GetDelay(now, localNotification.Delay);
    Log::Info("LocalNotificationsAndroidService::SendNotification2.");
    Log::Info("... delayMs : {0}", std::llround(delay.TotalMilliseconds()));
    Log::Info("... date : {0}", (now + delay).ToString());
    Log::Info("... title : {0}", localNotification.Title);
    Log::Info("... message : {0}", localNotification.Message);
    center->Schedule({.Id = std::to_underlying(localNotification.Id),
                      .ChannelId = ChannelId(),
                      .Title = localNotification.Title,
                      .Text = localNotification.Message,
                      .FireTime = now + delay,
                      .SmallIcon = "pushicon_prod"});
    return localNotification.Id;
}

// Finds the notification by the enum's number, the same one that SendNotification passes as Id.
void LocalNotificationsAndroidService::CancelNotification(NotificationType id) {
    center->Cancel(std::to_underlying(id));
}

void LocalNotificationsAndroidService::ClearNotifications() {
    center->ClearDisplayed();
}

bool LocalNotificationsAndroidService::MustAskNotification() const {
    return center->Permission() == NotificationPermission::NotRequested;
}

Task<> LocalNotificationsAndroidService::AskForNotification(CancellationToken token) {
    center->RequestPermission();
    // Ends on refusal as well as on consent, so a caller that needs the outcome must read the
    // permission afterwards.
    co_await WaitWhile([this] { return center->Permission() == NotificationPermission::RequestPending; }, token);
}

std::string LocalNotificationsAndroidService::ChannelId() {
    if (center->HasChannel("default")) return "default";
    const NotificationChannel channel{"channel_id", "Default Channel", "Generic notifications",
                                      NotificationImportance::Default};
    center->RegisterChannel(channel);
    return channel.Id;
}

// The slot is laid on the day of the fire time, not on today. With a slot of 0 and 8 hours, at
// 22:00 a delay of 5 hours would fire at 03:00, so 10 hours is returned and it fires at 08:00. A
// delay of 10 hours is returned unchanged, as the end is exclusive.
TimeSpan LocalNotificationsAndroidService::GetDelay(DateTime now, TimeSpan delay) const {
    if (notificationsOffStartHour < 0) return delay;
    const DateTime fireTime = now + delay;
    const DateTime slotStart = fireTime.Date().AddHours(notificationsOffStartHour);
    const DateTime slotEnd = slotStart.AddHours(notificationsOffDuration);
    return fireTime >= slotStart && fireTime < slotEnd ? slotEnd - now : delay;
}

}  // namespace tessary::framework
