/*
 * Declares the Android implementation of the notification service, which keeps no list of what it
 * has sent: scheduling, cancelling and permission all go through the notification center. Its own
 * state is just the quiet slot.
 */
#pragma once

#include "framework/notifications/notifications.h"
#include "platform/container/inject.h"
#include "platform/device/notification_center.h"
#include "platform/time/clock.h"

namespace tessary::framework {

class LocalNotificationsAndroidService final : public ILocalNotificationsService {
public:
    void SetNotificationsOffTimeSlot(int startHour, int duration) override;
    NotificationType SendNotification(const LocalNotification& localNotification) override;
    void CancelNotification(NotificationType id) override;
    void ClearNotifications() override;
    bool MustAskNotification() const override;
    Task<> AskForNotification(CancellationToken token) override;

private:
    std::string ChannelId();
    /// Longer, if it would end inside the quiet slot.
    TimeSpan GetDelay(DateTime now, TimeSpan delay) const;

    Inject<INotificationCenter> center;
    Inject<IClock> clock;
    // A negative value means that there is no quiet slot.
    int notificationsOffStartHour = -1;
    // In hours; read only when the start hour is not negative.
    int notificationsOffDuration = -1;
};

}  // namespace tessary::framework
