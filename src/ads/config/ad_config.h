#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/ad_streams.h"
#include "framework/device/device_capability.h"
#include "platform/sdk/ad_mediation.h"

namespace tessary::ads {

using DeviceCategory = framework::DeviceCapability::Category;

enum class BannerFormat { Format320X50 = 0, Format728X90 = 1, None = 2 };
enum class AdLogLevel { None = 0, Debug = 1 };

/// The adapter's way to the SDK. A format that has no ad unit, or that this phone cannot bear, is never loaded.
class IAdConfig : public IAdConsent {
public:
    virtual void InitializeAds(DeviceCategory deviceCategory, const std::vector<std::string>& keywords) = 0;
    /// The SDK gets only their digests.
    virtual void SetIds(const std::string& userId, const std::string& adId) = 0;
    virtual void SetKeywords(const std::vector<std::string>& keywords) = 0;
    virtual void ShowCreativeReport() = 0;
    virtual void ShowSdkReport() = 0;

    virtual const std::string& InterstitialAdUnit() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
    virtual void ShowInterstitial(const std::string& adUnit, const std::string& placement, const std::string& hash) = 0;

    virtual void LoadRewarded() = 0;
    virtual bool IsRewardedReady(const std::string& adUnit) const = 0;
    virtual void ShowRewarded(const std::string& adUnit, const std::string& placement, const std::string& hash) = 0;

    virtual void LoadBanner(mediation::BannerPosition position, BannerFormat overrideSize) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void SetBannerBackgroundColor(Color color) = 0;
    virtual void UpdateBannerPosition(mediation::BannerPosition position) = 0;
    virtual void SetBannerAutoRefresh(const std::string& adUnit, bool enabled) = 0;
};

/// A partner who bids before each load. The SDK loads when the task has ended.
class ExternalPartnerConfig {
public:
    virtual ~ExternalPartnerConfig() = default;
    virtual void Init(AdLogLevel logLevel) = 0;
    virtual Task<> RequestBanner(std::string adUnit, BannerFormat overrideSize) = 0;
    virtual Task<> RequestInterstitial(std::string adUnit) = 0;
    virtual Task<> RequestRewardedVideo(std::string adUnit) = 0;
};

/// Every partner bound as this is started after the SDK, the last one first.
class PostInitExternalPartnerConfig {
public:
    virtual ~PostInitExternalPartnerConfig() = default;
    virtual void Init(IAdConfig& config, AdLogLevel logLevel) = 0;
};

/// Binds the configuration, the pre-bid partner and the revenue-ceiling optimizer.
struct AdConfigInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::ads
