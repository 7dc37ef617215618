#pragma once

#include <string>
#include <utility>

namespace tessary {

enum class MonitoringSeverity { Info = 0, Warning = 1, Error = 2 };

/// The app-monitoring SDK: the trail that led to a crash, and how long things take on real phones.
class IAppMonitoring {
public:
    virtual ~IAppMonitoring() = default;

    /// Starting again does nothing.
    virtual void Start() = 0;
    virtual void EndAppStartup() = 0;
    virtual std::string DeviceId() const = 0;

    virtual void LogBreadcrumb(const std::string& message) = 0;
    virtual void LogMessage(const std::string& message, MonitoringSeverity severity) = 0;
    virtual void StartMoment(const std::string& name) = 0;
    virtual void EndMoment(const std::string& name) = 0;
    virtual void AddSessionProperty(const std::string& key, const std::string& value, bool permanent) = 0;
};

/// A moment that lasts as long as its scope.
class MonitoringMoment {
public:
    MonitoringMoment(IAppMonitoring& monitoring, std::string name) : monitoring(monitoring), name(std::move(name)) {
        monitoring.StartMoment(this->name);
    }
    ~MonitoringMoment() { monitoring.EndMoment(name); }
    MonitoringMoment(const MonitoringMoment&) = delete;
    MonitoringMoment& operator=(const MonitoringMoment&) = delete;

private:
    IAppMonitoring& monitoring;
    std::string name;
};

}  // namespace tessary
