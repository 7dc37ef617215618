#pragma once

#include <vector>

#include "ads/adapter/ad_events.h"
#include "platform/geometry.h"

// The seam to the mediation SDK, with ad_events.h: another SDK means another adapter behind these interfaces.
// Everything here is for the main thread. A `hash` is the impression id of one request.
namespace tessary::ads {

class IAdInterstitialService {
public:
    virtual ~IAdInterstitialService() = default;
    virtual void Show(const std::string& placement, const std::string& hash) = 0;
    /// While enabled, the adapter keeps an interstitial loaded.
    virtual void Enabled(bool enabled) = 0;
    virtual bool IsAdReadyToShow() const = 0;
};

class IAdRewardedService {
public:
    virtual ~IAdRewardedService() = default;
    /// Loads one video.
    virtual void Fetch() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(const std::string& placement, const std::string& hash) = 0;
};

class IAdBannerService {
public:
    virtual ~IAdBannerService() = default;
    virtual Size GetSize() const = 0;
    virtual void SetSize(Size size) = 0;
    virtual void Show(Position position, std::optional<Color> backgroundColor) = 0;
    virtual void Hide() = 0;
    virtual void HideImmediate() = 0;
    virtual void SetAutoRefreshEnabled(bool enabled) = 0;
};

/// The SDK has started; replayed.
struct IAdInitializedStream : IObservable<Unit> {};

class IAdInitializationService {
public:
    /// The current user id, then each change.
    struct IUserIdStream : IObservable<std::string> {};

    virtual ~IAdInitializationService() = default;
    /// Only the first call counts.
    virtual void InitializeAds(bool forceLimitedDevice) = 0;
    /// The SDK's own inspection tools.
    virtual void ShowCreativeReport() = 0;
    virtual void ShowSdkReport() = 0;
    virtual void UpdateConsent() = 0;
    virtual std::optional<bool> CanUpdateConsent() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetAdId(const std::string& adId) = 0;
    virtual void SetKeywords(const std::vector<std::string>& keywords) = 0;
    virtual std::string GetUserId() const = 0;
};

}  // namespace tessary::ads
