#pragma once

#include "ads/wrapper/fetch_permissions.h"
#include "framework/core/streams.h"
#include "framework/startup/startup_signals.h"
#include "leaderboard/cross-promo/cross_promo_visibility.h"
#include "levels/config/config_values.h"
#include "menus/navigation/menu_state.h"

namespace tessary::ads {

/// Each menu has a switch, which takes effect once the menu is fully open.
class BannerVisibilityStream final : public AbstractReplayLastStream<IBannerVisibilityStream> {
    Observable<bool> Describe() override;
    bool HasBanner(menus::MenuType menu) const;

    Inject<menus::ICurrentMenuStateStream> menuStates;
    Inject<IObservable<framework::ConfigValuesInitializedInfo>> configReady;
    Inject<levels::IConfigValuesService> config;
    Inject<IObservable<leaderboard::CrossPromoVisibility>> crossPromo;
};

}  // namespace tessary::ads
