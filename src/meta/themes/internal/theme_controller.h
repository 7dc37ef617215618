/*
 * Two controllers share the backdrop: one chooses and paints the landscape, the other toggles the
 * nodes for plain green. The first reads the green service to pick between two theme lists, and
 * the unlock, save and currency services to tell whether a theme may be used. Callers start a
 * preview with SetTemporaryBackground and finish it with EndTemporaryBackground, whose argument
 * decides whether it becomes the choice.
 */
#pragma once

#include "economy/currencies/currencies.h"
#include "levels/config/config_values.h"
#include "menus/popups/popup_state.h"
#include "meta/themes/internal/theme_save_controller.h"
#include "platform/engine/scene_component.h"

namespace tessary::meta {

/// Holds the chosen theme and paints it, or a preview of another, behind every menu.
class ThemeController final : public AbstractController,
                              public IThemesServices,
                              public IWantToAnimateChangeThemeSetter {
public:
    const IReadOnlyReactiveProperty<ColorsAndBackGround>& CurrentTheme() const { return currentTheme; }

    std::optional<ColorsAndBackGround> GetThemeById(int id) const override;
    int CurrentThemeId() const override { return chosenId; }
    void SetBackground(int id, bool apply) override;
    void SetTemporaryBackground(int id) override;
    void EndTemporaryBackground(bool apply) override;
    ThemeProgression ThemeUnlocked(const ColorsAndBackGround& theme) const override;
    int UnlockCoinsCost(const ColorsAndBackGround& theme) const override;
    void Animate() override;

private:
    void InitializeController() override;
    const ThemeList& CurrentConfig() const;
    void FallBackToOwnedTheme();
    void Show(const ColorsAndBackGround& theme);
    void AnimateChangeTheme(const ColorsAndBackGround& theme);
    void FadeBack(const ColorsAndBackGround& theme);
    void SetToHighlight(const ColorsAndBackGround& theme) const;
    void SetParticleSystem(const ColorsAndBackGround& theme);

    // A position in CurrentConfig. It changes only in SetBackground, after the bounds check there
    // has passed.
    int chosenId = 0;
    // Holds a value from the start of a preview until EndTemporaryBackground takes it out.
    std::optional<int> previewedId;
    // Lags behind chosenId after SetBackground without apply, until Animate catches up. A preview
    // does not touch it unless applied.
    ReactiveProperty<ColorsAndBackGround> currentTheme;
    Tween fade;
    // What moves over the landscape, if the theme has anything.
    Node content;

    Inject<Image> backgroundImage{"Background/BackgroundImage"};
    // Lies over backgroundImage during a fade. Show hides it again once the fade is over.
    Inject<Image> newBackgroundImage{"Background/NewBackgroundImage"};
    Inject<Node> backgroundCanvas{"Background/Canvas"};
    Inject<ThemeList> classic{ClassicThemesId};
    Inject<ThemeList> greenScreenThemes{GreenScreenThemesId};
    InjectAll<Node> graphicToHighlight{"ActiveColorImages"};
    Inject<IGreenBackgroundService> greenScreen;
    Inject<IThemeUnlockedController> unlocks;
    Inject<IThemeSaveServices> save;
    Inject<economy::ICurrenciesCurrentValueController> currencies;
    Inject<levels::IConfigValuesService> config;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<IObservable<menus::PopupState>> popupStates;
};

/// Swaps the landscape for plain green, and clears the level of what would not key out well.
class GreenBackgroundController final : public AbstractController, public IGreenBackgroundService {
    void InitializeController() override;

    Inject<Node> greenBackground{"MenusGrayBackground/GreenBackground"};
    InjectAll<Node> hiddenTransform{"InGame/GreenBackground/HiddenTransform"};
    InjectAll<Node> forceAlpha1Images{"InGame/GreenBackground/ForceAlpha1"};
};

}  // namespace tessary::meta
