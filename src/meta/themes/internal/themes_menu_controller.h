/*
 * Declares the controller of the themes menu. Its rows pass through two stages, made empty and
 * then filled with cells, and the fields below record how far each has come. They must be reset
 * together, which ForgetList does.
 */
#pragma once

#include <map>

#include "menus/popups/popup_state.h"
#include "meta/themes/internal/theme_icons.h"
#include "meta/themes/internal/theme_list_data.h"
#include "meta/themes/internal/theme_list_item_exposer.h"
#include "meta/themes/internal/theme_save_controller.h"
#include "meta/themes/internal/theme_streams.h"

namespace tessary::meta {

class ThemesMenuController final : public AbstractController, public Emits<WantToShowThemePopupFromThemeMenu> {
    void InitializeController() override;
    void OnMenuOpening(menus::MenuType previousMenu);
    const ThemeList& CurrentConfig() const;
    /// Its rows, empty.
    void BuildList();
    // Fills all waiting rows in one go, where FillTheRest takes one to a frame.
    void FillRows();
    Task<> FillTheRest(CancellationToken token);
    void ClearList();
    // Drops the references without destroying nodes; ClearList destroys them first.
    void ForgetList();
    void ShowIcons() const;
    void ReleaseIcons() const;
    void SetThemes(const Node& row, const ThemeListData::Row& items);
    void UpdateLocks(bool celebrate) const;
    void ThemeClicked(const ColorsAndBackGround& theme);
    void UnLockThemeWithCurrencyClick(const ColorsAndBackGround& theme);

    std::map<ThemeCategory, Node> rows;
    // Rows that still wait for their cells; each leaves the list when it is filled.
    std::vector<std::pair<Node, ThemeListData::Row>> unfilled;
    // Not owned: the cells live in the row nodes and are valid only as long as those.
    std::vector<ThemeListItemExposer*> cells;
    CancellationTokenSource filling;
    DisposableBag cellClicks;
    Tween fade;

    Inject<Group> content{"Menu/Themes/Content"};
    Inject<IThemesServices> themes;
    // The class and not its interface, which has no SetIconPixels.
    Inject<ThemeBackgroundsIconsServices> icons;
    Inject<IGreenBackgroundService> greenScreen;
    Inject<ThemeList> classic{ClassicThemesId};
    Inject<ThemeList> greenScreenThemes{GreenScreenThemesId};
    Inject<IThemeUnlockedController> unlocks;
    Inject<IThemeSaveServices> save;
    Inject<menus::ICurrentMenuStateStream> menuStates;
    Inject<menus::ICurrentMenuStateController> menuController;
    Inject<IObservable<menus::PopupState>> popupStates;
};

}  // namespace tessary::meta
