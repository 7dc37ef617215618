#include "menus/home/internal/burger_menu_controller.h"
#include "menus/home/internal/home_buttons.h"
#include "menus/home/internal/splash_menu_controller.h"
#include "menus/menus_installer.h"
#include "menus/popups/popup_routes.h"

namespace tessary::menus {

void SplashMenuInstaller::InstallBindings(Container& container) const {
    BindController<SplashMenuController>(container);
    ShowPopupOn<WantToShowApplicationQuitPopupFromSplashMenu>(container, PopupType::ApplicationQuit);

    // This order settles ties between actions, and puts the wheel's first step before the profile's.
    BindController<HomeQuitKey, IHomeFeature>(container);
    BindController<HomePlayButton, IHomeFeature>(container);
    BindController<HomeDailyPuzzleButton, IHomeFeature>(container);
    BindController<BurgerMenuController, IHomeFeature>(container);
    BindController<HomeLexicalIqButton, IHomeFeature>(container);
    BindController<HomeDailyRewardButton, IHomeFeature>(container);
    BindController<HomeProfileButton, IHomeFeature>(container);
    BindController<HomeLeaderboardButton, IHomeFeature>(container);
}

}  // namespace tessary::menus
