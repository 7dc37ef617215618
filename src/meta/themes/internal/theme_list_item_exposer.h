/*
 * Wraps a list cell's scene node: values go in as node properties, and clicks come out as
 * observables for the owner of the list to act on. The cell itself neither selects nor buys a
 * theme. It asks the themes service for price and progress, and watches the current theme to mark
 * itself as selected.
 */
#pragma once

#include "framework/localization/localization_manager.h"
#include "meta/themes/themes.h"
#include "platform/engine/timeline.h"
#include "ui/buttons/button.h"
#include "ui/progress/progress_bars.h"

namespace tessary::meta {

/// A `ThemeListItem`.
class ThemeListItemExposer : public SceneComponent {
public:
    void SetData(const ColorsAndBackGround& cellTheme);
    /// With `celebrate`, a lock that has opened since the last time does so with a show.
    void UpdateLock(bool celebrate);
    void ShowIcon(IThemeBackgroundsIconsServices& icons);
    // Clears only this cell's picture; the icon service keeps its own record until
    // ReleaseLoadedIcons.
    void ReleaseIcon() const { Set("icon", ""); }
    Vec2 IconPixels() const { return {Get("iconPixelWidth").AsNumber(), Get("iconPixelHeight").AsNumber()}; }

    Observable<> OnSelect() const { return selectButton.Component<ui::IButton>().OnClickAsObservable(); }
    Observable<> OnBuy() const { return buyButton.Component<ui::IButton>().OnClickAsObservable(); }

private:
    void SetSelected(bool value) const { Set("selected", value); }
    void UpdateStarsProgressBar(const ThemeProgression& progression) const;

    // A copy, so the cell does not depend on the list it was filled from.
    ColorsAndBackGround theme;

    Node selectButton = Find("selectButton");
    Node buyButton = Find("buyButton");
    Timeline unlockTimeline = Find("unlock");
    Inject<IThemesServices> themes;
    Inject<IReadOnlyReactiveProperty<ColorsAndBackGround>> currentTheme;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::meta
