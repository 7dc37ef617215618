#pragma once

#include <string_view>

#include "menus/navigation/menu_state.h"
#include "menus/navigation/route.h"

namespace tessary::menus {

/// Asks for a menu. The state machine hears every class that `Emits` this, and every route below.
/// A request is dropped during a transition, and when its menu is the current one.
struct WantToDisplayMenu {
    MenuType Menu = MenuType::SplashMenu;
    /// The configuration switch that allows an interstitial on the way; empty for none.
    std::string_view InterstitialKey = {};
};

/// `RouteToMenu<WantToBackFromCollectionMenu>(container, MenuType::SplashMenu, "ad_interstitial_...")`
template <class Signal>
void RouteToMenu(Container& container, MenuType menu, std::string_view interstitialKey = {}) {
    BindRoute<Signal, WantToDisplayMenu>(container, [=] { return WantToDisplayMenu{menu, interstitialKey}; });
}

/// For a signal that names its destination: `translate` answers a `WantToDisplayMenu`, or an optional one.
template <class Signal, class Translate>
    requires std::is_class_v<Translate>
void RouteToMenu(Container& container, Translate translate) {
    BindRoute<Signal, WantToDisplayMenu>(container, std::move(translate));
}

/// For a discount offer that leads into the shop. None raises it at present.
struct WantToOpenShopFromPostShopWithDiscountPopupSignal {};

/// The player leaves the shop. The daily puzzle answers this itself; every other `NextMenu` is opened by the menus.
struct WantToBackFromShopMenu {
    MenuType NextMenu = MenuType::SplashMenu;
};

}  // namespace tessary::menus
