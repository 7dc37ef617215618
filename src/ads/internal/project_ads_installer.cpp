/*
 * Gathers the bindings of the ad code: the installers for config, adapter and services, then one
 * default-constructed fetch value per ad type.
 */
#include "ads/adapter/internal/installers.h"
#include "ads/ads_installers.h"
#include "ads/config/ad_config.h"
#include "ads/services/ad_services.h"
#include "ads/wrapper/fetch_permissions.h"

namespace tessary::ads {

void ProjectAdsInstaller::InstallBindings(Container& container) const {
    container.Install<AdConfigInstaller>();
    container.Install<AppLovinInstaller>();
    container.Install<AdServicesInstaller>();
    // The ad type is a template argument, so the three values bound here have distinct types.
    container.BindValue(HasBeenFetchedThisSession<AdType::Banner>{});
    container.BindValue(HasBeenFetchedThisSession<AdType::Interstitial>{});
    container.BindValue(HasBeenFetchedThisSession<AdType::Rewarded>{});
}

}  // namespace tessary::ads
