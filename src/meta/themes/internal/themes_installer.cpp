/*
 * Registers the themes feature with the container. The configs come first and supply both theme
 * lists, then come the controllers for saving, unlocking and showing themes, and last the menu,
 * the streams and the popup. Several bindings are not objects of their own but views into a
 * controller, so that all users share its state.
 */
#include "menus/popups/popup_routes.h"
#include "meta/themes/internal/menu_themes_button_controller.h"
#include "meta/themes/internal/theme_controller.h"
#include "meta/themes/internal/theme_icons.h"
#include "meta/themes/internal/theme_lists.h"
#include "meta/themes/internal/theme_unlock_popup_controller.h"
#include "meta/themes/internal/theme_unlocked_controller.h"
#include "meta/themes/internal/themes_menu_controller.h"

namespace tessary::meta {

void ThemesInstaller::InstallBindings(Container& container) const {
    container.Bind<ColorsAndBackgroundsConfigs>();
    // Both lists have the same type, so the id is what tells them apart when injected.
    container.BindFrom<ThemeList, ColorsAndBackgroundsConfigs>(&ColorsAndBackgroundsConfigs::Classic)
        .WithId(ClassicThemesId);
    container.BindFrom<ThemeList, ColorsAndBackgroundsConfigs>(&ColorsAndBackgroundsConfigs::GreenScreen)
        .WithId(GreenScreenThemesId);
    BindController<ThemeSaveController, IThemeSaveServices>(container);
    BindController<ThemeUnlockedController, IThemeUnlockedController>(container);
    // The controller's own track, with the end that it keeps up to date.
    container.BindFrom<endgame::IEndGameRewardsService, ThemeUnlockedController>(&ThemeUnlockedController::Track)
        .WithId(endgame::ThemeTrackId);

    BindController<ThemeBackgroundsIconsServices, IThemeBackgroundsIconsServices>(container);
    BindController<ThemeController, IThemesServices, IWantToAnimateChangeThemeSetter>(container);
    container.BindFrom<IReadOnlyReactiveProperty<ColorsAndBackGround>, ThemeController>(&ThemeController::CurrentTheme);
    BindController<GreenBackgroundController, IGreenBackgroundService>(container);

    BindController<ThemesMenuController>(container);
    BindStream<WantToShowThemePopupStream>(container);
    BindStream<ThemePictoVisibleStream>(container);
    BindController<MenuThemesButtonController>(container);
    BindController<ThemeUnlockPopupController>(container);
    menus::BindPopupLayout(container, menus::PopupType::ThemeUnlock, ThemePopupId);
    // The popup controller only emits this answer; the binding here is what closes the popup.
    menus::HidePopupOn<WantToHideThemePopup>(container);
}

}  // namespace tessary::meta
