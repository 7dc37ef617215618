/*
 * Shows the themes in rows by category, and handles taps on them. Opening the menu makes empty
 * rows if there are none, then fills them one to a frame to spread the work; leaving it stops the
 * filling and lets the icons go, but keeps the rows for next time. Switching the green screen
 * destroys the rows, since they belong to the other list. Taps end in a popup request, a video or
 * a purchase, and the locks are refreshed when the save changes.
 */
#include "meta/themes/internal/themes_menu_controller.h"

#include <algorithm>

#include "meta/themes/internal/theme_icons.h"
#include "platform/enum_name.h"
#include "platform/log.h"

namespace tessary::meta {
namespace {

constexpr double FadeSeconds = 0.3;

// True for a popup opened from the themes menu, from the start of its opening until it begins to
// close.
bool Covers(const menus::PopupState& popup) {
    using enum menus::PopupTransitionState;
    return popup.OriginMenu == menus::MenuType::ThemeMenu &&
           (popup.TransitionState == Opening || popup.TransitionState == Opened);
}

}  // namespace

void ThemesMenuController::InitializeController() {
    menuStates->Where([](const menus::MenuState& state) { return state.IsOpening(menus::MenuType::ThemeMenu); })
        .Subscribe([this](const menus::MenuState& state) { OnMenuOpening(state.Previous); })
        .AddTo(Disposable);
    // Their pictures are only held while the menu shows them.
    menuStates
        ->Where([](const menus::MenuState& state) {
            // Waits for the transition to be done, so the icons stay while the menu is still
            // leaving the screen.
            return state.Previous == menus::MenuType::ThemeMenu && state.Current != menus::MenuType::ThemeMenu &&
                   state.HasState(menus::TransitionState::Done);
        })
        .Subscribe([this] {
            // Stopped before the release, as a row filled afterwards would ask for icons again.
            filling.Cancel();
            ReleaseIcons();
        })
        .AddTo(Disposable);
    // The other list has other colours, so its rows are made anew.
    greenScreen->Skip(1).Subscribe([this] { ClearList(); }).AddTo(Disposable);
    // The first value is only the starting point; the content fades when the answer changes, not
    // at each step of a popup's transition.
    popupStates->Select(Covers)
        .DistinctUntilChanged()
        .Skip(1)
        .Subscribe([this](bool covered) {
            fade.Kill();
            fade = content->Fade(!covered, FadeSeconds);
        })
        .AddTo(Disposable);
    // A frame later, when the purchase has moved the other themes up the track.
    save->CurrentSave().DelayFrames(1).Subscribe([this] { UpdateLocks(true); }).AddTo(Disposable);
}

void ThemesMenuController::OnMenuOpening(menus::MenuType previousMenu) {
    // A copy of the menu made again has none of the rows of the one before.
    if (!rows.empty() && !rows.begin()->second) ForgetList();
    if (rows.empty()) BuildList();
    // Back from the shop, the theme that the player wanted is still in view.
    const std::optional<ColorsAndBackGround> chosen = themes->GetThemeById(themes->CurrentThemeId());
    if (previousMenu != menus::MenuType::ShopMenu && chosen)
        content->Call("scrollTo", {rows.at(chosen->ThemeCategory)});
    // The menu stays transparent for its first frames, in which the rows in view are filled first.
    std::ranges::stable_partition(unfilled,
                                  [this](const auto& row) { return content->Call("shows", {row.first}).AsBool(); });
    UpdateLocks(false);
    ShowIcons();
    // Rows left over from a filling that was cut short by leaving the menu are taken up again
    // here.
    if (!unfilled.empty()) FillTheRest(filling.Renew(Token())).Forget();
}

void ThemesMenuController::ForgetList() {
    filling.Cancel();
    rows.clear();
    unfilled.clear();
    cells.clear();
    cellClicks.Clear();
}

const ThemeList& ThemesMenuController::CurrentConfig() const {
    return greenScreen->Value() ? *greenScreenThemes : *classic;
}

void ThemesMenuController::ClearList() {
    // The cells go with their rows, so ForgetList must follow to drop the pointers to them.
    for (const auto& [category, row] : rows) row.Destroy();
    ForgetList();
    // Out of view nothing is rebuilt; the empty list makes the next opening do it.
    if (!menuController->CurrentMenuState().Value().IsVisible(menus::MenuType::ThemeMenu)) return;
    BuildList();
    // All at once, as the menu is already in view and would show empty rows.
    FillRows();
    UpdateLocks(false);
    ShowIcons();
}

void ThemesMenuController::ShowIcons() const {
    // The first cell's size is used for all icons, and is set before any are asked for.
    if (!cells.empty()) icons->SetIconPixels(cells.front()->IconPixels());
    for (ThemeListItemExposer* cell : cells) cell->ShowIcon(*icons);
}

void ThemesMenuController::ReleaseIcons() const {
    // The cells let go first, so that the service can drop the pictures.
    for (ThemeListItemExposer* cell : cells) cell->ReleaseIcon();
    icons->ReleaseLoadedIcons();
}

void ThemesMenuController::BuildList() {
    const ThemeListData list(CurrentConfig());
    for (int index = 0; index < list.RowCount(); ++index) {
        const ThemeListData::Row& items = list.GetRowItems(index);
        const Node row = Template(content->Find("row")).Instantiate(content->Find("rows"));
        row.Set("key", "Themes_Category_" + EnumName(items.Category));
        rows[items.Category] = row;
        unfilled.emplace_back(row, items);
    }
}

void ThemesMenuController::FillRows() {
    for (const auto& [row, items] : unfilled) SetThemes(row, items);
    unfilled.clear();
}

Task<> ThemesMenuController::FillTheRest(CancellationToken token) {
    // A row is filled while the menu slides in, one to a frame, before a finger could scroll to it.
    while (!unfilled.empty()) {
        co_await tessary::DelayFrames(1, token);
        const size_t before = cells.size();
        // A copy, because the entry is erased on the next line.
        const auto [row, items] = unfilled.front();
        unfilled.erase(unfilled.begin());
        if (!row) continue;
        SetThemes(row, items);
        // Only the cells just added: with 6 before and a row of 4, those at 6 to 9.
        for (size_t index = before; index < cells.size(); ++index) {
            cells[index]->UpdateLock(false);
            cells[index]->ShowIcon(*icons);
        }
    }
}

void ThemesMenuController::SetThemes(const Node& row, const ThemeListData::Row& items) {
    for (const ColorsAndBackGround& theme : items.Themes) {
        auto& cell = Template(content->Find("cell")).Instantiate(row.Find("cells")).Component<ThemeListItemExposer>();
        cell.SetData(theme);
        // The theme is captured by value, since the click comes long after the loop.
        cell.OnSelect().Subscribe([this, theme] { ThemeClicked(theme); }).AddTo(cellClicks);
        cell.OnBuy().Subscribe([this, theme] { UnLockThemeWithCurrencyClick(theme); }).AddTo(cellClicks);
        cells.push_back(&cell);
    }
}

void ThemesMenuController::UpdateLocks(bool celebrate) const {
    for (ThemeListItemExposer* cell : cells) cell->UpdateLock(celebrate);
}

void ThemesMenuController::ThemeClicked(const ColorsAndBackGround& theme) {
    // The theme in use needs neither a preview nor an unlock.
    if (theme.Id == themes->CurrentThemeId()) return;
    if (themes->ThemeUnlocked(theme).Unlocked) {
        Emit(WantToShowThemePopupFromThemeMenu{theme});
    } else if (theme.UnlockCondition == ThemeUnlockCondition::RewardedVideo) {
        unlocks->WatchRewarded(theme, UnlockThemeSource::ThemePopup);
    }
}

void ThemesMenuController::UnLockThemeWithCurrencyClick(const ColorsAndBackGround& theme) {
    if (theme.Id == themes->CurrentThemeId()) {
        return Log::Error("Try to unlock with currency current theme {}: \"{}\"", theme.Id, theme.BackgroundName);
    }
    // Checked again at the click, so that an unlocked theme is not paid for.
    if (!themes->ThemeUnlocked(theme).Unlocked) unlocks->UnlockWithCurrency(theme, UnlockThemeSource::ThemePopup);
}

}  // namespace tessary::meta
