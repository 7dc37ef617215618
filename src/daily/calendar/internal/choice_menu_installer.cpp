/*
 * Binds the calendar menu's controllers and decides where its signals lead. The menu controller
 * only emits what it wants; the routes here turn that into a menu, a level or a popup, so a
 * destination can change without touching the controller.
 */
#include "daily/calendar/internal/choice_menu_controller.h"
#include "daily/daily_installers.h"
#include "levels/config/default_config_keys.h"
#include "menus/navigation/level_navigation.h"
#include "menus/navigation/menu_requests.h"
#include "menus/popups/popup_routes.h"

namespace tessary::daily {

void DailyPuzzleChoiceMenuInstaller::InstallBindings(Container& container) const {
    using namespace menus;
    BindController<DailyPuzzleChoiceMenuController>(container);
    BindController<DailyPuzzleDayInfoProvider>(container);
    BindController<DailyPuzzleProgressBarAndRewardService>(container);

    RouteToMenu<WantToShowSplashMenuFromDailyPuzzleMenu>(container, MenuType::SplashMenu);
    RouteToMenu<WantToShowShopMenuFromDailyPuzzleMenu>(container, MenuType::ShopMenu);
    // The signal carries only the level, so the lambda builds the play request and chooses the
    // interstitial setting from whether the level requires an ad.
    RouteToLevel<WantToShowInGameMenuFromDailyPuzzleMenu>(
        container, [](const WantToShowInGameMenuFromDailyPuzzleMenu& request) {
            // No interstitial on top of the video that a level asks for.
            const levels::LevelPtr& level = request.LevelConfiguration;
            return WantToPlayLevel{
                level, level->RequireAdDisplay() ? "" : levels::DefaultConfigKeys::AdInterstitialSplashToInGameEnabled};
        });
    ShowPopupOn<WantToShowDailyPuzzleErrorPopup>(container, PopupType::DailyPuzzleErrorPopup);
}

}  // namespace tessary::daily
