/*
 * Binds the rules for fetching and showing ads together with the player, streams and controllers
 * of rewarded videos. Several classes are bound under interfaces, so their users need not know the
 * class behind them.
 */
#include "ads/ads_installers.h"
#include "ads/policy/internal/banner_visibility.h"
#include "ads/policy/internal/fetch_gate.h"
#include "ads/policy/internal/interstitial_policy.h"
#include "ads/rewarded/internal/rewarded_requests.h"
#include "ads/rewarded/internal/running_ad.h"
#include "levels/config/default_config_keys.h"

namespace tessary::ads {

void AdInstaller::InstallBindings(Container& container) const {
    namespace Keys = levels::DefaultConfigKeys;
    BindStream<BannerVisibilityStream>(container);
    // One controller answers for both showing and fetching interstitials, so it is bound under two
    // interfaces.
    BindController<InterstitialAllowedController, IInterstitialAllowedService, InterstitialFetchingIsAllowed>(
        container);
    BindController<ExtraInterstitialController>(container);
    container.Bind<FetchingIsAllowedController<AdType::Banner>>(Keys::AdBannerMinLevelCompletedToFetch)
        .As<BannerFetchingIsAllowed>();
    // StarMultiplierAvailable compares against the same config key, so changing its value also
    // moves the level at which the star multiplier appears.
    container.Bind<FetchingIsAllowedController<AdType::Rewarded>>(Keys::AdVideoMinLevelCompletedToFetch)
        .As<RewardedFetchingIsAllowed>();

    container.Bind<RewardedVideoPlayer>().As<IRewardedVideoPlayer>();
    BindStream<WantToPrepareForShowRewardedStream>(container);
    BindStream<WantToShowRewardedStream>(container);
    BindController<AdButtonsController>(container);
    BindController<RunningAdController, IRunningAdController>(container);
}

}  // namespace tessary::ads
