#pragma once

#include <map>

#include "menus/popups/popup_state.h"
#include "meta/themes/internal/theme_list_item_exposer.h"
#include "meta/themes/internal/theme_save_controller.h"

namespace tessary::meta {

struct WantToShowThemePopupFromThemeMenu {
    ColorsAndBackGround Theme;
};

class ThemesMenuController final : public AbstractController, public Emits<WantToShowThemePopupFromThemeMenu> {
    void InitializeController() override;
    void OnMenuOpening(menus::MenuType previousMenu);
    void BuildList();
    void UpdateLocks(bool celebrate) const;
    void ThemeClicked(const ColorsAndBackGround& theme);
    void UnLockThemeWithCurrencyClick(const ColorsAndBackGround& theme);

    std::map<ThemeCategory, Node> rows;
    std::vector<ThemeListItemExposer*> cells;
    Tween fade;

    Inject<Group> content{"Menu/Themes/Content"};
    Inject<IThemesServices> themes;
    Inject<IThemeUnlockedController> unlocks;
    Inject<ThemeSaveController> save;
    Inject<menus::ICurrentMenuStateStream> menuStates;
    Inject<IObservable<menus::PopupState>> popupStates;
};

}  // namespace tessary::meta
