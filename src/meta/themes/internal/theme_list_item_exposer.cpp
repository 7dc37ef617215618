/*
 * Fills one cell of the theme list and keeps it up to date. SetData has to come first, since the
 * icon and the lock are looked up from the theme it stores. After that the selection follows the
 * current theme by itself, while the lock changes only when UpdateLock is called.
 */
#include "meta/themes/internal/theme_list_item_exposer.h"

namespace tessary::meta {

void ThemeListItemExposer::SetData(const ColorsAndBackGround& cellTheme) {
    theme = cellTheme;
    selectButton.Set("objectName", Format("Menu/Themes/{0}/Select", theme.Id));
    buyButton.Set("objectName", Format("Menu/Themes/{0}/Buy", theme.Id));
    Set("accent", theme.SuperHighLightColor);
    Set("price", localization->GetNumberStringFormat(themes->UnlockCoinsCost(theme)));
    currentTheme->Subscribe([this](const ColorsAndBackGround& current) { SetSelected(current.Id == theme.Id); })
        .AddTo(Disposable);
}

void ThemeListItemExposer::ShowIcon(IThemeBackgroundsIconsServices& icons) {
    // A weak handle, since a rebuilt list may have let go of this cell by then.
    icons.GetBackgroundIcon(theme.ThemePopupSpriteName, [cell = static_cast<const Node&>(*this)](
                                                            const std::string& icon) { cell.Set("icon", icon); });
}

void ThemeListItemExposer::UpdateLock(bool celebrate) {
    const ThemeProgression progression = themes->ThemeUnlocked(theme);
    // The old lock state must be read before the next line overwrites it, or an opening lock could
    // not be noticed.
    if (celebrate && progression.Unlocked && Get("locked").AsBool()) unlockTimeline.Play();
    Set("locked", !progression.Unlocked);
    if (!progression.Unlocked) UpdateStarsProgressBar(progression);
}

void ThemeListItemExposer::UpdateStarsProgressBar(const ThemeProgression& progression) const {
    auto& bar = Find("bar").Component<ui::DoubleColorProgressBarScript>();
    // The cast keeps the fraction: 12 stars of 30 give 0.4, where integer division would give 0.
    // Only locked themes get here, so the goal is above the star count.
    bar.SetProgress(static_cast<double>(progression.Progression) / progression.Goal);
    bar.ProgressText.SetText(localization->GetProgressStringFormat(progression.Progression, progression.Goal));
}

}  // namespace tessary::meta
