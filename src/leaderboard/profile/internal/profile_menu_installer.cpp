/*
 * Registers what the profile needs: the menu and its popups, the tutorial, the identity services
 * and what the home menu and the economy ask of it. Two signals, from the splash menu and from the
 * leaderboard, are routed to the same menu.
 */
#include "leaderboard/profile/internal/profile_buttons.h"
#include "leaderboard/profile/internal/profile_menu_controller.h"
#include "leaderboard/profile/internal/user_name_popup_controller.h"
#include "leaderboard/profile/internal/welcome_pack_tutorial_service.h"
#include "menus/home/splash_menu_signals.h"
#include "menus/popups/popup_routes.h"

namespace tessary::leaderboard {

void ProfileMenuInstaller::InstallBindings(Container& container) const {
    BindController<ProfileMenuController>(container);
    BindController<ProfilePopupErrorController>(container);
    menus::RouteToMenu<menus::WantToDisplayProfileMenuFromSplashMenu>(container, menus::MenuType::ProfileMenu);
    menus::RouteToMenu<WantToGoToProfileFromLeaderboardMenu>(container, menus::MenuType::ProfileMenu);

    BindController<ProfileUserNameTutorialPopupController>(container);
    // The id must be the one with which the popup's controller injects its exposer, hence the
    // shared constant.
    menus::BindPopupLayout(container, menus::PopupType::ProfileUserNameTutorial, UserNamePopupId);
    // One class serves the menu's interface and the debug console's, which can also clear the
    // flag.
    container.Bind<ProfileSetNameThenWelcomePackTutorialService>()
        .As<IProfileSetNameThenWelcomePackTutorialService, IDebugConsoleProfileTutorialService>();

    container.Bind<ProfileDefaultUserInfoService>();
    container.Bind<ProfileUserInfoService>();
    container.Bind<SplashMenuProfileButtonService>().As<menus::IHomeFeature>();
    container.Bind<RewardProfilePictureProvider>().As<economy::IRewardProfilePictureProvider>();
}

}  // namespace tessary::leaderboard
