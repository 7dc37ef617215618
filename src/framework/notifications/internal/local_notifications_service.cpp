#include "framework/notifications/internal/local_notifications_service.h"

namespace tessary::framework {

void LocalNotificationsAndroidService::SetNotificationsOffTimeSlot(int startHour, int duration) {
    notificationsOffStartHour = startHour;
    notificationsOffDuration = duration;
}

NotificationType LocalNotificationsAndroidService::SendNotification(const LocalNotification& localNotification) {
    if (center->Permission() == NotificationPermission::Allowed) {
        center->Schedule({.Id = std::to_underlying(localNotification.Id),
                          .ChannelId = ChannelId(),
                          .Title = localNotification.Title,
                          .Text = localNotification.Message,
                          .FireTime = OutsideQuietSlot(clock->Now() + localNotification.Delay),
                          .SmallIcon = "pushicon_prod"});
    }
    return localNotification.Id;
}

void LocalNotificationsAndroidService::CancelNotification(NotificationType id) { center->Cancel(std::to_underlying(id)); }

void LocalNotificationsAndroidService::ClearNotifications() { center->ClearDisplayed(); }

bool LocalNotificationsAndroidService::MustAskNotification() const {
    return center->Permission() == NotificationPermission::NotRequested;
}

Task<> LocalNotificationsAndroidService::AskForNotification(CancellationToken token) {
    center->RequestPermission();
    co_await WaitWhile([this] { return center->Permission() == NotificationPermission::RequestPending; }, token);
}

std::string LocalNotificationsAndroidService::ChannelId() {
    if (center->HasChannel("default")) return "default";
    const NotificationChannel channel{"channel_id", "Default Channel", "Generic notifications", NotificationImportance::Default};
    center->RegisterChannel(channel);
    return channel.Id;
}

DateTime LocalNotificationsAndroidService::OutsideQuietSlot(DateTime fireTime) const {
    if (notificationsOffStartHour < 0) return fireTime;
    const DateTime slotStart = fireTime.Date().AddHours(notificationsOffStartHour);
    const DateTime slotEnd = slotStart.AddHours(notificationsOffDuration);
    return fireTime >= slotStart && fireTime < slotEnd ? slotEnd : fireTime;
}

}  // namespace tessary::framework
