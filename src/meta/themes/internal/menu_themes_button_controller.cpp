#include "meta/themes/internal/menu_themes_button_controller.h"

#include "platform/storage/preference_store.h"

namespace tessary::meta {
namespace {

constexpr const char* ThemesPictoVisible = "ThemesPictoVisible";

}  // namespace

void MenuThemesButtonController::InitializeController() {
    ShowBadges(PreferenceStore::GetInt(ThemesPictoVisible) == 1);

    const auto passedOn = answers->Where([](const WantToHideThemePopup& answer) { return answer.JustUnlocked && !answer.Applied; });
    const auto seen = menuStates->Where([](const menus::MenuState& state) { return state.IsOpen(menus::MenuType::ThemeMenu); });
    Merge(passedOn.To(true), seen.To(false))
        .Subscribe([this](bool visible) {
            PrefsHelper::SetAndSaveInt(ThemesPictoVisible, visible ? 1 : 0);
            ShowBadges(visible);
        })
        .AddTo(Disposable);
}

void MenuThemesButtonController::ShowBadges(bool visible) const {
    themeButtonPicto->SetActive(visible);
    burgerButtonPicto->SetActive(visible);
}

}  // namespace tessary::meta
