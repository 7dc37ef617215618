/*
 * Keeps the permission and the schedule in the preference store and moves each notification from
 * `Scheduled` to `Displayed` once its time has come. `Initialize` restores both and starts the
 * per-frame `Update`, so it must run before `Schedule` or `Cancel`, whose `Store` would overwrite
 * the saved state. `Store` hands over the values, and `Update` saves them at most once a frame.
 */
#include "platform/device/desktop_device.h"
#include "platform/json/json.h"
#include "platform/log.h"
#include "platform/storage/preference_store.h"

namespace tessary {

template <>
struct JsonCodec<DeviceNotification> {
    // Reading and writing share this list, so their keys cannot drift apart. A field left out of
    // it, as `SmallIcon` is, does not survive a restart.
    static void Fields(JsonFields json, DeviceNotification& value) {
        json("id", value.Id)("channel", value.ChannelId)("title", value.Title)("text", value.Text)("at",
                                                                                                   value.FireTime);
    }
    static void Write(Json& node, DeviceNotification value) { Fields(JsonFields(node), value); }
    static void Read(const Json& node, DeviceNotification& value) { Fields(JsonFields(node), value); }
};

namespace {

constexpr std::string_view PermissionKey = "desktop.notifications.permission";
constexpr std::string_view ScheduleKey = "desktop.notifications.schedule";

}  // namespace

void DesktopNotificationCenter::Initialize() {
    // The stored number is the enumerator's value, so reordering `NotificationPermission` would
    // change what old preferences mean.
    permission = NotificationPermission{PreferenceStore::GetInt(PermissionKey)};
    try {
        Scheduled = DeserializeJson<decltype(Scheduled)>(PreferenceStore::GetString(ScheduleKey, "{}"));
    } catch (const JsonException& error) {
        Log::Warning("The scheduled notifications are lost: {0}", error.what());
    }
    // A phone would have shown these while the game was closed.
    DisplayDue();
    EveryUpdate().Subscribe([this] { Update(); }).AddTo(updates);
}

void DesktopNotificationCenter::RequestPermission() {
    if (permission == NotificationPermission::NotRequested) permission = NotificationPermission::RequestPending;
}

void DesktopNotificationCenter::Schedule(const DeviceNotification& notification) {
    Scheduled[notification.Id] = notification;
    Store();
}

void DesktopNotificationCenter::Cancel(int id) {
    Displayed.erase(id);
    if (Scheduled.erase(id) != 0) Store();
}

void DesktopNotificationCenter::Update() {
    if (permission == NotificationPermission::RequestPending) {
        permission = Answer;
        Store();
    }
    // `DisplayDue` returns its own copy, so a subscriber may schedule or cancel during the loop.
    for (const DeviceNotification& due : DisplayDue()) notices->OnNext({due.Title, due.Text});
    // Here rather than at each change, because reminders come and go seven at a time.
    if (std::exchange(unsaved, false)) PreferenceStore::Save();
}

std::vector<DeviceNotification> DesktopNotificationCenter::DisplayDue() {
    std::vector<DeviceNotification> due;
    for (const auto& [id, notification] : Scheduled) {
        // Collected first, because `Cancel` erases from the map that this loop walks.
        if (notification.FireTime <= clock->Now()) due.push_back(notification);
    }
    for (const DeviceNotification& notification : due) {
        // `Cancel` also erases from `Displayed`, so it has to come before the line that adds the
        // entry there.
        Cancel(notification.Id);
        Displayed[notification.Id] = notification;
    }
    return due;
}

void DesktopNotificationCenter::Store() {
    PreferenceStore::SetInt(PermissionKey, std::to_underlying(permission));
    PreferenceStore::SetString(ScheduleKey, SerializeJson(Scheduled));
    unsaved = true;
}

}  // namespace tessary
