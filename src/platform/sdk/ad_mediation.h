#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace tessary::mediation {

enum class AdFormat { Banner, Interstitial, Rewarded, MRec };
enum class LoadState { NotAttempted = 0, Loaded = 1, Failed = 2 };
enum class BannerPosition {
    TopLeft = 0,
    TopCenter,
    TopRight,
    Centered,
    CenterLeft,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight
};

struct Waterfall {
    std::string Name{};
    std::string TestName{};
    int64_t LatencyMillis = 0;
    std::vector<LoadState> Networks{};
};

struct Ad {
    std::string AdUnit{};
    std::string NetworkName{};
    std::string NetworkPlacement{};
    std::string Placement{};
    std::string CreativeIdentifier{};
    /// Dollars for this one impression.
    double Revenue = 0;
    std::string RevenuePrecision{};
    std::optional<mediation::Waterfall> Waterfall{};
};

struct Error {
    int Code = 0;
    /// Empty for a code that has no name.
    std::string CodeName{};
    std::string Message{};
    std::string LoadFailureInfo{};
    std::optional<mediation::Waterfall> Waterfall{};
};

enum class Callback {
    Initialized,
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    RewardReceived,
    Hidden,
    RevenuePaid
};

struct Event {
    mediation::Callback Callback{};
    AdFormat Format{};
    std::string AdUnit{};
    /// Absent when the SDK has started and when a load has failed.
    std::optional<mediation::Ad> Ad{};
    mediation::Error Error{};
};

struct StartOptions {
    std::string SdkKey;
    bool AgeRestricted = false;
    bool DoNotSell = true;
    bool VerboseLogging = false;
    /// The units to prepare.
    std::vector<std::string> AdUnits{};
};

struct Configuration {
    bool IsInGdprRegion = false;
};

/// The ad mediation SDK: it runs the networks' auction and draws the ads. Call it on the main thread only.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    /// The listener may be called on any thread. Null removes it.
    virtual void SetListener(std::function<void(const Event&)> listener) = 0;
    virtual void Start(const StartOptions& options) = 0;
    virtual void SetKeywords(const std::vector<std::string>& keywords) = 0;
    virtual void SetUserId(const std::string& userId) = 0;

    // Interstitials and rewarded videos.
    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnit) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnit, const std::string& placement,
                      const std::string& customData) = 0;

    // For the next load of the unit. A local parameter stays on the device.
    virtual void SetExtraParameter(AdFormat format, const std::string& adUnit, const std::string& key,
                                   const std::string& value) = 0;
    virtual void SetLocalExtraParameter(AdFormat format, const std::string& adUnit, const std::string& key,
                                        std::any value) = 0;

    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void SetBannerWidth(const std::string& adUnit, int width) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
    virtual void HideBanner(const std::string& adUnit) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, Color color) = 0;
    virtual void UpdateBannerPosition(const std::string& adUnit, BannerPosition position) = 0;
    virtual void SetBannerAutoRefresh(const std::string& adUnit, bool enabled) = 0;
    /// For the full width of the screen.
    virtual double AdaptiveBannerHeight() const = 0;
    virtual bool IsTablet() const = 0;

    /// Absent until the SDK has started.
    virtual std::optional<Configuration> GetConfiguration() const = 0;
    /// `done` may be called on any thread.
    virtual void ShowConsentFlow(std::function<void(std::optional<std::string> error)> done) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual void ShowCreativeDebugger() = 0;
};

}  // namespace tessary::mediation
