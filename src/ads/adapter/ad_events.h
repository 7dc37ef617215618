#pragma once

#include "ads/records/ad_records.h"
#include "platform/reactive/observable.h"

// What the mediation SDK reports, on the main thread. Nothing is replayed.
namespace tessary::ads {

struct IAdInterstitialCachedStream : IObservable<AdInterstitialInfo> {};
/// Failed loads. A failed display travels on the hidden stream.
struct IAdInterstitialErrorStream : IObservable<AdInterstitialError> {};
struct IAdInterstitialShownStream : IObservable<AdInterstitialInfo> {};
struct IAdInterstitialClickedStream : IObservable<AdInterstitialInfo> {};
struct IAdInterstitialHiddenStream : IObservable<AdInterstitialHidden> {};

struct IAdRewardedFetchedStream : IObservable<AdRewardedInfo> {};
struct IAdRewardedFetchErrorStream : IObservable<AdRewardedError> {};
struct IAdRewardedShownStream : IObservable<AdRewardedInfo> {};
/// Failed displays.
struct IAdRewardedErrorStream : IObservable<AdRewardedError> {};
struct IAdRewardedClickedStream : IObservable<AdRewardedInfo> {};
/// The reward was earned. It may come before or after the video closes.
struct IAdRewardedCompletedStream : IObservable<AdRewardedInfo> {};
struct IAdRewardedHiddenStream : IObservable<AdRewardedInfo> {};

struct IAdBannerLoadedStream : IObservable<AdBannerInfo> {};
struct IAdBannerErrorStream : IObservable<AdBannerError> {};
struct IAdBannerClickedStream : IObservable<AdBannerInfo> {};

/// One value per paid impression, of any format.
struct IAppLovinAdImpressionStream : IObservable<AppLovinRevenueInfo> {};

/// Requests to show an ad that were refused.
struct IAdSkippedStream : IObservable<AdUnitInfo> {
    virtual void Skipped(const std::string& adUnit) = 0;
};
struct IAdInterstitialSkippedStream : IAdSkippedStream {};
struct IAdRewardedSkippedStream : IAdSkippedStream {};

}  // namespace tessary::ads
