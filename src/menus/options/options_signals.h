#pragma once

#include <string>

#include "menus/navigation/menu_state.h"

namespace tessary::menus {

struct WantToBackFromOptionsMenu {
    MenuType Target = MenuType::SplashMenu;
};
struct WantToDisplayLanguagePanelMenuFromOptionMenu {};
struct WantToOpenOptionMenuFromLanguagePanelMenu {};
struct WantToOpenSplashMenuFromLanguagePanel {};

/// Each language code that the player is to confirm.
struct IWantToOpenConfirmationLanguagePopupStream : IObservable<std::string> {
    /// The language that the confirmation asks about.
    virtual std::string GetLanguage() const = 0;
};

}  // namespace tessary::menus
