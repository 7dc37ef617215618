#pragma once

#include <string>

#include "platform/reactive/subject.h"
#include "platform/text/date_time.h"

namespace tessary::framework {

/// The ids of the game's notifications.
enum class NotificationType {
    None = 0,
    ReminderLevel1 = 1,
    ReminderLevel2 = 2,
    ReminderLevel3 = 3,
    ReminderLevel4 = 4,
    ReminderLevel5 = 5,
    ReminderLevel6 = 6,
    DailyRewardAvailable = 7,
    ReminderLevel7 = 8,
    LeaderboardPeriodStart = 9,
    LeaderboardPeriodResult = 10,
};

struct LocalNotification {
    /// A new notification replaces the one that has the same id.
    NotificationType Id = NotificationType::None;
    TimeSpan Delay;
    std::string Title;
    std::string Message;
};

class ILocalNotificationsService {
public:
    virtual ~ILocalNotificationsService() = default;

    /// What falls due in these hours of the day arrives when they end.
    virtual void SetNotificationsOffTimeSlot(int startHour, int duration) = 0;
    /// Schedules nothing without the phone's permission. Gives the id either way.
    virtual NotificationType SendNotification(const LocalNotification& localNotification) = 0;
    virtual void CancelNotification(NotificationType id) = 0;
    /// Removes the shown ones; scheduled ones stay.
    virtual void ClearNotifications() = 0;

    /// True until the permission has been requested once.
    virtual bool MustAskNotification() const = 0;
    /// Completes when the player has answered.
    virtual Task<> AskForNotification(CancellationToken token) = 0;
};

struct NotificationsStatus {
    bool FeatureAvailable = false;
    bool NotificationsEnabled = false;

    bool IsActive() const { return FeatureAvailable && NotificationsEnabled; }
    bool operator==(const NotificationsStatus&) const = default;
};

class INotificationsController {
public:
    virtual ~INotificationsController() = default;
    /// Also notifies, unchanged, when the daily reward becomes available or is consumed.
    virtual const IReadOnlyReactiveProperty<framework::NotificationsStatus>& NotificationsStatus() const = 0;
};

enum class AskForNotificationsReasons { AfterFirstDailyReward = 1, NotificationButtonClick = 2 };

struct IAskForNotificationIfNeededStream : IObservable<AskForNotificationsReasons> {};

/// Never emits on this platform.
struct IWantToShowIOSApplicationSettingNotificationsAreDisabledPopupStream : IObservable<Unit> {};

}  // namespace tessary::framework
