#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/container/container.h"
#include "platform/device/device.h"
#include "platform/device/notification_center.h"
#include "platform/settings.h"
#include "platform/time/clock.h"

// What stands in for the phone on a desktop. Each is also bound as itself, so that a test can inspect it or make it
// fail through its public fields.
namespace tessary {

/// Something that a phone would show outside the game. The window shows it as a banner.
struct DeviceNotice {
    std::string Title;
    std::string Text;
};

class DesktopDevice final : public IDevice {
public:
    std::string Model() const override { return ModelName; }
    std::string OperatingSystem() const override;
    std::string PlatformName() const override { return "Linux"; }
    /// Each data folder of a machine counts as one device.
    std::string UniqueIdentifier() const override;
    int SystemMemoryMegabytes() const override;
    std::string SystemLocale() const override { return settings->Locale; }
    NetworkReachability Reachability() const override { return Network; }

    std::string ApplicationIdentifier() const override;
    std::string ApplicationVersion() const override { return settings->Version; }
    /// 10203 for version 1.2.3.
    int VersionCode() const override;
    std::optional<std::string> InstallerPackageName() const override { return Installer; }

    std::string ModelName = "Desktop";
    std::optional<std::string> FixedIdentifier;
    NetworkReachability Network = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::optional<std::string> Installer;

private:
    Inject<Settings> settings;
};

/// Links go to the desktop's browser and shared texts to its clipboard, unless the game runs without a display.
class DesktopShell final : public IUrlOpener, public IShareSheet {
public:
    void OpenUrl(const std::string& url) override;
    void Share(const std::string& subject, const std::string& text) override;

    std::vector<std::string> OpenedUrls;
    std::vector<DeviceNotice> Shared;

private:
    Inject<Subject<DeviceNotice>> notices;
};

class DesktopHaptics final : public IHaptics {
public:
    void Play(HapticPattern pattern) override { ++Played[pattern]; }

    std::map<HapticPattern, int> Played;
};

/// Keeps the permission and the schedule between runs, and shows what falls due while the game runs.
class DesktopNotificationCenter final : public INotificationCenter, public IInitializable {
public:
    void Initialize() override;

    NotificationPermission Permission() const override { return permission; }
    void RequestPermission() override;
    bool HasChannel(const std::string& id) const override { return Channels.contains(id); }
    void RegisterChannel(const NotificationChannel& channel) override { Channels.insert(channel.Id); }
    void Schedule(const DeviceNotification& notification) override;
    void Cancel(int id) override;
    void ClearDisplayed() override { Displayed.clear(); }

    /// What the player answers to the request, a frame later.
    NotificationPermission Answer = NotificationPermission::Allowed;
    std::set<std::string> Channels;
    std::map<int, DeviceNotification> Scheduled;
    std::map<int, DeviceNotification> Displayed;

private:
    void Update();
    std::vector<DeviceNotification> DisplayDue();
    void Store();

    Inject<IClock> clock;
    Inject<Subject<DeviceNotice>> notices;
    NotificationPermission permission = NotificationPermission::NotRequested;
    bool unsaved = false;
    DisposableBag updates;
};

/// Binds the stand-ins for the phone and for the SDKs that the framework uses. For the app-wide container, or a test's.
struct DesktopDeviceInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary
