#pragma once

#include "ads/services/service_records.h"
#include "platform/geometry.h"
#include "platform/reactive/observable.h"

namespace tessary {
class Container;
}

// One service per format above the adapter. Their streams tie each event to the request that it answers.
namespace tessary::ads {

class IInterstitialService {
public:
    virtual ~IInterstitialService() = default;
    virtual void Enable(bool enabled) = 0;
    /// Answers the request's impression id, even when the request is refused.
    virtual std::string Show(const std::string& placement) = 0;
    virtual bool IsAdReadyToShow() const = 0;
};

struct IShowInterstitialStream : IObservable<InterstitialRequest> {};
struct IInterstitialFetchedStream : IObservable<InterstitialInfo> {};
struct IInterstitialShownStream : IObservable<InterstitialInfo> {};
struct IInterstitialHiddenStream : IObservable<InterstitialInfo> {};
struct IInterstitialErrorStream : IObservable<InterstitialError> {};

class IRewardedService {
public:
    virtual ~IRewardedService() = default;
    virtual void Show(const std::string& placement, const Reward& reward) = 0;
    /// While enabled, the service keeps a video loaded.
    virtual void Enable(bool enabled) = 0;
};

struct IShowRewardedStream : IObservable<RewardedRequest> {};
struct IRewardedFetchedStream : IObservable<RewardedInfo> {};
struct IRewardedShownStream : IObservable<RewardedInfo> {};
struct IRewardedHiddenStream : IObservable<RewardedInfo> {};
struct IRewardedCompletedStream : IObservable<RewardedInfo> {};
struct IRewardedErrorStream : IObservable<RewardedError> {};

/// The banner shows while it is both enabled and wanted.
class IBannerService {
public:
    virtual ~IBannerService() = default;
    virtual void Enable(bool enabled) = 0;
    virtual void Show(Position position, std::optional<Color> backgroundColor) = 0;
    virtual void DefineSize(Size size) = 0;
    virtual void Hide() = 0;
    /// Goes past the service, which still believes that the banner shows.
    virtual void HideImmediate() = 0;
    virtual void SetAutoRefreshEnabled(bool enabled) = 0;
};

struct AdServicesInstaller {
    void InstallBindings(Container& container) const {
        InstallBannerBindings(container);
        InstallInterstitialBindings(container);
        InstallRewardedBindings(container);
    }

    static void InstallBannerBindings(Container& container);
    static void InstallInterstitialBindings(Container& container);
    static void InstallRewardedBindings(Container& container);
};

}  // namespace tessary::ads
