#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/container/inject.h"
#include "platform/device/device.h"
#include "platform/sdk/app_monitoring.h"
#include "platform/sdk/crash_reporting.h"
#include "platform/sdk/store.h"

// Stand-ins that send nothing anywhere. DesktopDeviceInstaller binds each as itself too, for tests.
namespace tessary {

/// Answers a frame later with what its fields say.
class DesktopStore final : public IStoreUpdates, public IStoreReview {
public:
    Task<AppUpdateQuery> GetAppUpdateInfo(CancellationToken token) override;
    Task<AppUpdateError> StartUpdate(AppUpdateMode mode, CancellationToken token) override;
    Task<ReviewErrorCode> RequestReviewFlow(CancellationToken token) override;
    Task<ReviewErrorCode> LaunchReviewFlow(CancellationToken token) override;

    AppUpdateQuery Query{AppUpdateInfo{}};
    AppUpdateError UpdateResult = AppUpdateError::NoError;
    ReviewErrorCode ReviewRequestResult = ReviewErrorCode::NoError;
    ReviewErrorCode ReviewLaunchResult = ReviewErrorCode::NoError;

    std::vector<AppUpdateMode> StartedUpdates;
    int LaunchedReviews = 0;
};

/// The latest lines of a trail, oldest first.
class RecentLines : public std::deque<std::string> {
public:
    void Add(std::string line);
};

class DesktopAppMonitoring final : public IAppMonitoring {
public:
    void Start() override { IsStarted = true; }
    void EndAppStartup() override { HasStartupEnded = true; }
    std::string DeviceId() const override;

    void LogBreadcrumb(const std::string& message) override { Breadcrumbs.Add(message); }
    void LogMessage(const std::string& message, MonitoringSeverity) override { Messages.Add(message); }
    void StartMoment(const std::string& name) override { StartedMoments.Add(name); }
    void EndMoment(const std::string& name) override { EndedMoments.Add(name); }
    void AddSessionProperty(const std::string& key, const std::string& value, bool) override { Properties[key] = value; }

    bool IsStarted = false;
    bool HasStartupEnded = false;
    RecentLines Breadcrumbs;
    RecentLines Messages;
    RecentLines StartedMoments;
    RecentLines EndedMoments;
    std::map<std::string, std::string> Properties;

private:
    Inject<IDevice> device;
};

class DesktopCrashReporting final : public ICrashReporting {
public:
    void LogException(const std::exception& exception) override { Reports.Add(exception.what()); }

    RecentLines Reports;
};

}  // namespace tessary
