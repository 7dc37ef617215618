/*
 * Declares the controller that sits between the game's rules and the ad services. For each format
 * it holds a service, a stream of permissions and a stream of wishes, and a subject joins them by
 * telling when the format has been allowed. Its own event, emitted after initialization, is what
 * the readiness controllers wait for and what makes it begin following the permissions.
 */
#pragma once

#include "ads/ad_streams.h"
#include "ads/adapter/ad_adapter.h"
#include "ads/services/ad_services.h"
#include "ads/wrapper/fetch_permissions.h"
#include "analytics/attribution/attribution_ad_id.h"
#include "framework/core/controller.h"
#include "framework/core/replays.h"
#include "framework/startup/startup_signals.h"
#include "menus/navigation/menu_state.h"
#include "platform/sdk/app_monitoring.h"

namespace tessary::ads {

/// Starts the SDK when start-up asks, then passes the game's permissions and wishes on to the services.
class OrvanePackageAdsController final : public AbstractController, public Replays<framework::AdInitializedInfo> {
public:
    void Dispose() override;

private:
    void InitializeController() override;
    void InitializeAds();
    // Runs once, on the first initialized event. A second run would subscribe to each permission
    // twice.
    void EnableFormats();
    void ShowBanner(bool visible) const;

    Inject<IObservable<framework::WantToInitializeAdInfo>> wantToInitialize;
    Inject<IAdInitializationService> initialization;
    Inject<analytics::IAdjustAdIdController> attribution;
    Inject<IAppMonitoring> monitoring;

    Inject<IBannerService> banner;
    Inject<BannerFetchingIsAllowed> bannerAllowed;
    Inject<IBannerVisibilityStream> bannerVisibility;
    Inject<IInterstitialService> interstitial;
    Inject<InterstitialFetchingIsAllowed> interstitialAllowed;
    Inject<menus::IWantToShowInterstitialStream> interstitialRequests;
    Inject<IRewardedService> rewarded;
    Inject<RewardedFetchingIsAllowed> rewardedAllowed;
    Inject<IWantToShowRewardedStream> rewardedRequests;

    // Signalled on each permission that is true, though the held wishes listen for the first
    // signal alone. They must be subscribed before EnableFormats runs.
    Subject<> bannerEnabled;
    Subject<> interstitialEnabled;
    Subject<> rewardedEnabled;
};

}  // namespace tessary::ads
