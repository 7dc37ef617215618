/*
 * Decides whether the banner should be visible, from the menu that is open, that menu's
 * configuration switch and the cross-promotion. Menu states pass through HasBanner, which looks up
 * the switch, and the answer is combined with the latest promo visibility, so that a visible promo
 * turns the banner off. Subscribers get false first and then changes only.
 */
#include "ads/policy/internal/banner_visibility.h"

#include "levels/config/default_config_keys.h"
#include "platform/log.h"

namespace tessary::ads {
namespace {

using menus::MenuState;
using menus::MenuType;

const char* SwitchOf(MenuType menu) {
    using namespace levels::DefaultConfigKeys;
    switch (menu) {
        case MenuType::SplashMenu: return AdBannerSplashEnabled;
        case MenuType::OptionMenu: return AdBannerOptionsEnabled;
        case MenuType::InGameMenu: return AdBannerInGameEnabled;
        case MenuType::EndGameMenu: return AdBannerEndGameEnabled;
        case MenuType::ShopMenu: return AdBannerShopEnabled;
        case MenuType::ThemeMenu: return AdBannerThemeEnabled;
        case MenuType::QuizMenu: return AdBannerQuizEnabled;
        case MenuType::DailyPuzzleMenu: return AdBannerDailyPuzzleEnabled;
        case MenuType::LeaderboardMenu: return AdBannerLeaderboardEnabled;
        case MenuType::ProfileMenu: return AdBannerProfileEnabled;
        case MenuType::CollectionMenu: return AdBannerCollectionEnabled;
        case MenuType::LanguagePanelMenu: return AdBannerLanguagePanelEnabled;
        // A menu type without a case ends up here, so a new menu needs its own key above before it
        // can be opened.
        default: throw std::logic_error("Menu State not recognized !");
    }
}

}  // namespace

Observable<bool> BannerVisibilityStream::Describe() {
    // States that arrive before the configuration is ready are dropped, since their switches could
    // not be read yet. While the current menu is not open, the previous decision stands.
    return menuStates->SkipUntil(*configReady)
        .Where([](const MenuState& state) { return state.IsOpen(state.Current); })
        .Select([this](const MenuState& state) { return HasBanner(state.Current); })
        .CombineLatest(
            crossPromo->StartWith({}),
            [](bool wanted, const leaderboard::CrossPromoVisibility& promo) { return wanted && !promo.isVisible; })
        .Do([](bool visible) { Log::Info("BannerVisibilityStream: {}", visible ? "True" : "False"); })
        .StartWith(false)
        .DistinctUntilChanged();
}

bool BannerVisibilityStream::HasBanner(MenuType menu) const {
    // LoadingMenu has to be tested first: SwitchOf has no case for it and would throw.
    return menu != MenuType::LoadingMenu && config->GetBoolValue(SwitchOf(menu));
}

}  // namespace tessary::ads
