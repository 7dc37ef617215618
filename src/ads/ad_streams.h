#pragma once

#include <string_view>

#include "ads/adapter/ad_events.h"
#include "ads/rewarded/rewarded_video.h"
#include "platform/reactive/subject.h"

// What the game's features know of advertising.
namespace tessary::ads {

enum class AdInterstitialResultType { Completed = 0, Error = 1 };

/// One value per request to show a rewarded video.
struct IWantToShowRewardedStream : IObservable<RewardedAdSourceType> {};
/// One result per request, failures and time-outs included.
struct IAdInterstitialResultStream : IObservable<AdInterstitialResultType> {};
/// Asks for an interstitial outside a change of menu.
struct IWantToShowExtraInterstitialStream : IObservable<Unit> {};

class IAdIsRewardedVideoReadyController {
public:
    virtual ~IAdIsRewardedVideoReadyController() = default;
    virtual const IReadOnlyReactiveProperty<bool>& IsRewardedVideoReady() const = 0;
};

class IAdIsInterstitialReadyController {
public:
    virtual ~IAdIsInterstitialReadyController() = default;
    virtual const IReadOnlyReactiveProperty<bool>& IsInterstitialReady() const = 0;
};

class IRunningAdController {
public:
    virtual ~IRunningAdController() = default;
    /// True while an interstitial or a rewarded video covers the game.
    virtual const IReadOnlyReactiveProperty<bool>& IsPlayingAd() const = 0;
};

class IInterstitialAllowedService {
public:
    virtual ~IInterstitialAllowedService() = default;
    /// True when the configuration switch of this transition is on and the pacing allows an interstitial now.
    virtual bool CanShowInterstitialWithConfigKey(std::string_view key) const = 0;
};

/// The player's advertising consent.
class IAdConsent {
public:
    virtual ~IAdConsent() = default;
    /// False outside the regions that have a consent form, and for as long as that is not known.
    virtual bool IsConsentFormApplicable() const = 0;
    /// Shows the consent dialog again.
    virtual void UpdateConsent() = 0;
};

}  // namespace tessary::ads
