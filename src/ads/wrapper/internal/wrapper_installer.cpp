/*
 * Binds the controllers and result streams of the wrapper into a container. The two readiness
 * controllers are also bound to their public interfaces, through which other code can read the
 * properties.
 */
#include "ads/ads_installers.h"
#include "ads/wrapper/internal/ads_controller.h"
#include "ads/wrapper/internal/readiness.h"
#include "ads/wrapper/internal/result_streams.h"

namespace tessary::ads {

void OrvanePackageAdsInstaller::InstallBindings(Container& container) const {
    BindController<OrvanePackageAdsController>(container);
    BindController<IsRewardedVideoReadyController, IAdIsRewardedVideoReadyController>(container);
    BindController<IsInterstitialReadyController, IAdIsInterstitialReadyController>(container);
    BindStream<AdRewardedResultStream>(container);
    BindStream<AdInterstitialResultStream>(container);
}

}  // namespace tessary::ads
