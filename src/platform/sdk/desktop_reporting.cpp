/*
 * Plays the reporting SDKs on a desktop. Most calls become a line of text that goes to the shared
 * log file and to a short in-memory trail that tests can read. Dependency checks wait one frame
 * and then return a field that a test may set. Start-up calls that must count once are guarded by
 * flags, which are set as they are tested.
 */
#include "platform/sdk/desktop_reporting.h"

#include <fmt/format.h>

#include <utility>

#include "platform/enum_name.h"
#include "platform/storage/data_folder.h"
#include "platform/tasks/waits.h"
#include "platform/text/strings.h"

namespace tessary {

void RecentLines::Add(std::string line) {
    constexpr size_t capacity = 500;
    // The oldest line leaves first, so the trail holds at most 500 when filled through here.
    if (size() == capacity) pop_front();
    push_back(std::move(line));
}

void DesktopSdkLog::Write(std::string_view sdk, std::string_view call) {
    constexpr size_t maxLength = 4'000'000;
    // Zero length means nothing has been written in this run, so the first call opens the file and
    // drops the last run's text. The limit is tested before writing, so the file may pass
    // 4,000,000 by one line before the next call starts it over.
    if (length == 0 || length > maxLength) {
        file = std::ofstream(PersistentDataPath(FileName));
        length = 0;
    }
    const std::string line = fmt::format("{}: {}\n", sdk, call);
    // Flushed on every line, so that the trail up to a crash is already out of the stream's
    // buffer.
    file << line << std::flush;
    length += line.size();
}

void DesktopAppMonitoring::Start() {
    if (!std::exchange(IsStarted, true)) Note("start");
}

void DesktopAppMonitoring::EndAppStartup() {
    if (!std::exchange(HasStartupEnded, true)) Note("end of start-up");
}

std::string DesktopAppMonitoring::DeviceId() const {
    return ToUpper(device->UniqueIdentifier());
}

void DesktopAppMonitoring::LogBreadcrumb(const std::string& message) {
    Breadcrumbs.Add(message);
    Note("breadcrumb " + message);
}

void DesktopAppMonitoring::LogMessage(const std::string& message, MonitoringSeverity severity) {
    Messages.Add(message);
    Note(EnumName(severity) + " " + message);
}

void DesktopAppMonitoring::StartMoment(const std::string& name) {
    StartedMoments.Add(name);
    Note("start moment " + name);
}

void DesktopAppMonitoring::EndMoment(const std::string& name) {
    EndedMoments.Add(name);
    Note("end moment " + name);
}

// The flag for a permanent property is ignored here. A repeated key keeps its last value.
void DesktopAppMonitoring::AddSessionProperty(const std::string& key, const std::string& value, bool) {
    Properties[key] = value;
    Note("property " + key + "=" + value);
}

Task<DependencyStatus> DesktopCrashReporting::CheckDependencies(CancellationToken token) {
    co_await NextFrame(token);
    // Read after the wait, so a status changed during that frame is the one returned.
    co_return Status;
}

void DesktopCrashReporting::Start() {
    if (!std::exchange(IsStarted, true)) log->Write("crash reporting", "start");
}

void DesktopCrashReporting::LogException(const std::exception& exception) {
    Reports.Add(exception.what());
    log->Write("crash reporting", "non-fatal " + Reports.back());
}

Task<DependencyStatus> DesktopTagging::CheckAndFixDependencies(CancellationToken token) {
    co_await NextFrame(token);
    co_return Status;
}

void DesktopTagging::LogEvent(const std::string& name, const std::vector<TagParameter>& parameters) {
    std::string call = "event " + name;
    for (const TagParameter& parameter : parameters) {
        // The value is text or a number, and one generic lambda formats both. A parameter "level"
        // of 2.5 adds " level=2.5".
        std::visit([&](const auto& value) { call += fmt::format(" {}={}", parameter.Name, value); }, parameter.Value);
    }
    Note(std::move(call));
}

void DesktopTagging::SetUserProperty(const std::string& name, const std::string& value) {
    Note("property " + name + "=" + value);
}

void DesktopTagging::SetUserId(const std::string& userId) {
    Note("user " + userId);
}

Subscription DesktopTagging::AddPushTokenHandler(std::function<void(std::string)> handler) {
    return PushTokens.Subscribe(std::move(handler));
}

void DesktopTagging::Note(std::string call) {
    // Logged before the trail takes the string, because the move leaves it unspecified.
    log->Write("tagging", call);
    Calls.Add(std::move(call));
}

void DesktopAttribution::Start(const AttributionConfig& config) {
    Config = config;
    // Only the environment is noted, as the rest of the configuration holds the app token and
    // secret.
    Note("start " + EnumName(config.Environment));
}

std::string DesktopAttribution::AdId() const {
    // An id needs both a stored configuration, so Start must have run, and the server flag.
    return Config && HasReachedServer ? "desktop-" + device->UniqueIdentifier() : "";
}

void DesktopAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    Note(fmt::format("revenue {} {} {} network={} unit={} placement={}", revenue.Source, revenue.Revenue,
                     revenue.Currency, revenue.Network, revenue.AdUnit, revenue.Placement));
}

void DesktopAttribution::SetDeviceToken(const std::string& pushToken) {
    DeviceToken = pushToken;
    Note("push token");
}

void DesktopAttribution::Note(std::string call) {
    log->Write("attribution", call);
    Calls.Add(std::move(call));
}

}  // namespace tessary
