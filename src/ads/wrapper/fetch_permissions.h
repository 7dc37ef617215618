#pragma once

#include "ads/records/ad_records.h"
#include "platform/reactive/observable.h"

// What the game's rules tell the wrapper.
namespace tessary::ads {

/// Whether this format may be loaded: the current answer, then each change.
template <AdType>
struct IFetchingIsAllowed : IObservable<bool> {};
using BannerFetchingIsAllowed = IFetchingIsAllowed<AdType::Banner>;
using InterstitialFetchingIsAllowed = IFetchingIsAllowed<AdType::Interstitial>;
using RewardedFetchingIsAllowed = IFetchingIsAllowed<AdType::Rewarded>;

/// App-wide, so that a format stays allowed after a change to a language with less progress.
template <AdType>
struct HasBeenFetchedThisSession {
    bool HasBeenFetched = false;

    /// Answers whether the format is allowed, now or since earlier.
    bool Note(bool allowed) { return HasBeenFetched = HasBeenFetched || allowed; }
};

/// Whether the banner belongs on screen; replayed.
struct IBannerVisibilityStream : IObservable<bool> {};

}  // namespace tessary::ads
