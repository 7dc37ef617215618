/*
 * Registers the in-game video button and its tutorial, the post-shop popup and the star multiplier
 * by calling their binding functions.
 */
#include "ads/ads_installers.h"
#include "ads/offers/internal/installers.h"

namespace tessary::ads {

void AdOffersInstaller::InstallBindings(Container& container) const {
    BindInGameVideoTutorial(container);
    BindInGameVideoButton(container);
    BindPostShopOffer(container);
    BindStarMultiplier(container);
}

}  // namespace tessary::ads
