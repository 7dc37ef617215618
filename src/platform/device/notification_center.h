#pragma once

#include <string>

#include "platform/text/date_time.h"

namespace tessary {

enum class NotificationPermission { NotRequested, RequestPending, Allowed, Denied };
enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4, Max = 5 };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
};

struct DeviceNotification {
    int Id = 0;
    std::string ChannelId;
    std::string Title;
    std::string Text;
    /// Local time.
    DateTime FireTime;
    std::string SmallIcon;
};

/// The phone's local notifications. Game code goes through ILocalNotificationsService.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    virtual NotificationPermission Permission() const = 0;
    /// The permission stays RequestPending until the player answers.
    virtual void RequestPermission() = 0;

    virtual bool HasChannel(const std::string& id) const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Replaces the notification that has the same id.
    virtual void Schedule(const DeviceNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    /// Scheduled ones stay.
    virtual void ClearDisplayed() = 0;
};

}  // namespace tessary
