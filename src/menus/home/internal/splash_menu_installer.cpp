/*
 * Registers the home menu's controller, its helpers and its features in the container. The
 * features are bound as IHomeFeature, which is how the controller's InjectAll collects them, so a
 * new button joins the visit through a line here.
 */
#include "menus/home/internal/home_buttons.h"
#include "menus/home/internal/splash_menu_controller.h"
#include "menus/menus_installer.h"
#include "menus/popups/popup_routes.h"

namespace tessary::menus {

void SplashMenuInstaller::InstallBindings(Container& container) const {
    BindController<SplashMenuController>(container);
    BindController<SplashMenuTimelinesService>(container);
    BindController<SplashMenuFeaturePresentationService>(container);
    ShowPopupOn<WantToShowApplicationQuitPopupFromSplashMenu>(container, PopupType::ApplicationQuit);

    // This order settles ties between actions, and puts the wheel's first step before the profile's.
    BindController<HomeQuitKey, IHomeFeature>(container);
    BindController<SplashMenuPlayButtonService, IHomeFeature>(container);
    BindController<SplashMenuDailyButtonService, IHomeFeature>(container);
    BindController<HomeBurgerButton, IHomeFeature>(container);
    BindController<SplashMenuLexicalIqButtonService, IHomeFeature>(container);
    BindController<SplashMenuDailyRewardButtonService, IHomeFeature>(container);
    BindController<SplashMenuProfileTutorialService, IHomeFeature>(container);
    // Comes last, so its first step is reached only if none of the features above has named a
    // menu.
    BindController<HomeLeaderboardButton, IHomeFeature>(container);
}

}  // namespace tessary::menus
