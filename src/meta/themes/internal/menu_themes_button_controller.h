#pragma once

#include "framework/core/controller.h"
#include "menus/navigation/menu_state.h"
#include "meta/themes/themes.h"
#include "platform/engine/node.h"

namespace tessary::meta {

/// Badges the themes buttons from when the player passes on a new theme until the themes menu is opened.
class MenuThemesButtonController final : public AbstractController {
    void InitializeController() override;
    void ShowBadges(bool visible) const;

    Inject<Node> themeButtonPicto{"SplashMenu/ThemesPicto"};
    Inject<Node> burgerButtonPicto{"BurgerMenu/ThemesPicto"};
    Inject<IObservable<WantToHideThemePopup>> answers;
    Inject<menus::ICurrentMenuStateStream> menuStates;
};

}  // namespace tessary::meta
