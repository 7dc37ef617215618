#pragma once

#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/container/inject.h"
#include "platform/device/device.h"
#include "platform/reactive/subject.h"
#include "platform/sdk/app_monitoring.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/crash_reporting.h"
#include "platform/sdk/tagging.h"

// Stand-ins for the SDKs that report on the game. They send nothing anywhere, and note their calls in sdk.log in the
// data folder. DesktopDeviceInstaller binds each as itself too, for tests.
namespace tessary {

/// The latest lines of a trail, oldest first.
class RecentLines : public std::deque<std::string> {
public:
    void Add(std::string line);
};

/// Holds one run of the game, and starts over should that grow too long.
class DesktopSdkLog {
public:
    static constexpr std::string_view FileName = "sdk.log";

    void Write(std::string_view sdk, std::string_view call);

private:
    std::ofstream file;
    size_t length = 0;
};

class DesktopAppMonitoring final : public IAppMonitoring {
public:
    void Start() override;
    void EndAppStartup() override;
    std::string DeviceId() const override;

    void LogBreadcrumb(const std::string& message) override;
    void LogMessage(const std::string& message, MonitoringSeverity severity) override;
    void StartMoment(const std::string& name) override;
    void EndMoment(const std::string& name) override;
    void AddSessionProperty(const std::string& key, const std::string& value, bool permanent) override;

    bool IsStarted = false;
    bool HasStartupEnded = false;
    RecentLines Breadcrumbs;
    RecentLines Messages;
    RecentLines StartedMoments;
    RecentLines EndedMoments;
    std::map<std::string, std::string> Properties;

private:
    void Note(std::string_view call) { log->Write("monitoring", call); }

    Inject<IDevice> device;
    Inject<DesktopSdkLog> log;
};

class DesktopCrashReporting final : public ICrashReporting {
public:
    Task<DependencyStatus> CheckDependencies(CancellationToken token) override;
    void Start() override;
    void LogException(const std::exception& exception) override;

    /// What the check answers, a frame later.
    DependencyStatus Status = DependencyStatus::Available;
    bool IsStarted = false;
    RecentLines Reports;

private:
    Inject<DesktopSdkLog> log;
};

class DesktopTagging final : public ITaggingSdk {
public:
    Task<DependencyStatus> CheckAndFixDependencies(CancellationToken token) override;
    void LogEvent(const std::string& name, const std::vector<TagParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& userId) override;
    Subscription AddPushTokenHandler(std::function<void(std::string)> handler) override;

    /// What the check answers, a frame later.
    DependencyStatus Status = DependencyStatus::Available;
    /// A desktop receives none, but a test can raise one.
    Subject<std::string> PushTokens;
    RecentLines Calls;

private:
    void Note(std::string call);

    Inject<DesktopSdkLog> log;
};

class DesktopAttribution final : public IAttributionSdk {
public:
    void Start(const AttributionConfig& config) override;
    std::string AdId() const override;
    void TrackEvent(const std::string& eventToken) override { Note("event " + eventToken); }
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
    void OnPause() override { Note("pause"); }
    void OnResume() override { Note("resume"); }
    void AddSessionCallbackParameter(const std::string& key, const std::string& value) override {
        Note("add " + key + "=" + value);
    }
    void RemoveSessionCallbackParameter(const std::string& key) override { Note("remove " + key); }
    void SetDeviceToken(const std::string& pushToken) override;

    /// Until it has, it knows no ad id.
    bool HasReachedServer = true;
    RecentLines Calls;
    // These two are secret, and stay out of the calls.
    std::optional<AttributionConfig> Config;
    std::string DeviceToken;

private:
    void Note(std::string call);

    Inject<IDevice> device;
    Inject<DesktopSdkLog> log;
};

}  // namespace tessary
