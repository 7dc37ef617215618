/*
 * Declares the two streams that report how a requested full-screen ad ended. In both, Describe
 * follows the requests and NextResult builds the wait for a single one of them, out of the ad
 * events and the changes of focus.
 */
#pragma once

#include "ads/ad_streams.h"
#include "framework/application/application_focus.h"
#include "framework/core/streams.h"
#include "menus/navigation/menu_state.h"

// Each request gets exactly one result, even from an SDK that never answers. A newer request replaces one that waits.
namespace tessary::ads {

class AdInterstitialResultStream final : public AbstractHotStream<IAdInterstitialResultStream> {
    Observable<AdInterstitialResultType> Describe() override;
    Observable<AdInterstitialResultType> NextResult() const;

    Inject<menus::IWantToShowInterstitialStream> requests;
    Inject<IAdInterstitialErrorStream> loadFailed;
    Inject<IAdInterstitialHiddenStream> hidden;
    Inject<IObservable<framework::ApplicationFocus>> focus;
};

// Unlike the interstitial stream, it passes the source of the request into each result, and it
// tells a skipped video from a completed one.
class AdRewardedResultStream final : public AbstractHotStream<IAdRewardedResultStream> {
    Observable<AdRewardedResult> Describe() override;
    Observable<AdRewardedResult> NextResult(RewardedAdSourceType source) const;

    Inject<IWantToShowRewardedStream> requests;
    Inject<IAdRewardedCompletedStream> completed;
    // Failures to display and failures to load share one error type and give the same kind of
    // result.
    Inject<IAdRewardedErrorStream> displayFailed;
    Inject<IAdRewardedFetchErrorStream> loadFailed;
    Inject<IAdRewardedHiddenStream> hidden;
    Inject<IObservable<framework::ApplicationFocus>> focus;
};

}  // namespace tessary::ads
