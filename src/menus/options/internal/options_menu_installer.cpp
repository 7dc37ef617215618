/*
 * Wires the options menu into the container: a request from the splash menu opens it, and the
 * controllers bound here run its switches, sound, links and language panel.
 */
#include "menus/home/splash_menu_signals.h"
#include "menus/links/internal/legal_buttons_controller.h"
#include "menus/menus_installer.h"
#include "menus/options/internal/language_panel_menu_controller.h"
#include "menus/options/internal/options_menu_controller.h"
#include "menus/options/internal/preference_controllers.h"

namespace tessary::menus {

void OptionsMenuInstaller::InstallBindings(Container& container) const {
    RouteToMenu<WantToDisplayOptionsMenuFromSplashMenu>(container, MenuType::OptionMenu);
    BindController<OptionsMenuController>(container);
    BindController<PreferenceTogglesController>(container);
    BindController<AudioPreferencesController>(container);
    // Bound under the stream interface too, so other classes can listen for language changes
    // without knowing this controller.
    BindController<LanguagePanelMenuController, framework::IWantToChangeLocalizationStream>(container);
    BindController<LinksController>(container);
    BindController<LegalButtonsController>(container);
}

}  // namespace tessary::menus
