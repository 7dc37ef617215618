#pragma once

#include <string>

#include "menus/navigation/back_key.h"
#include "menus/popups/popup_state.h"
#include "platform/container/inject.h"
#include "ui/buttons/button.h"

namespace tessary::menus {

/// The usual way out of a side menu, as a member of its controller.
class MenuExit {
public:
    MenuExit(MenuType menu, const std::string& backButtonId) : menu(menu), backButton(backButtonId) {}

    /// The back button and the back key, while the menu is open and no popup is.
    Observable<> OnBack() const {
        return Merge(backButton->OnClickAsObservable(), *backKey).Where([this] {
            return menus->CurrentMenuState().Value().IsOpen(menu) && popups->CurrentPopupState().Value().IsClosed();
        });
    }

private:
    MenuType menu;
    Inject<ui::IButton> backButton;
    Inject<IWantToBackStream> backKey;
    Inject<ICurrentMenuStateController> menus;
    Inject<IPopupController> popups;
};

}  // namespace tessary::menus
