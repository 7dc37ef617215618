#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tessary {

struct AttributionConfig {
    enum class Environments { Sandbox, Production };
    enum class LogLevels { Verbose, Debug, Info, Warn, Error };

    std::string AppToken;
    /// The secret's id, then its four parts.
    std::array<int64_t, 5> AppSecret{};
    Environments Environment = Environments::Production;
    LogLevels LogLevel = LogLevels::Info;
    bool SendInBackground = false;
    bool EventBuffering = false;
    bool LaunchDeferredDeepLink = false;
};

struct AttributionAdRevenue {
    std::string Source;
    double Revenue = 0;
    std::string Currency;
    std::string Network;
    std::string AdUnit;
    std::string Placement;
};

/// The SDK that tells which campaign brought the player, and what came of it. Start it before any other call.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void Start(const AttributionConfig& config) = 0;
    /// Empty until the SDK has heard from its server.
    virtual std::string AdId() const = 0;
    virtual void TrackEvent(const std::string& eventToken) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void AddSessionCallbackParameter(const std::string& key, const std::string& value) = 0;
    virtual void RemoveSessionCallbackParameter(const std::string& key) = 0;
    virtual void SetDeviceToken(const std::string& pushToken) = 0;
};

}  // namespace tessary
