/*
 * Listens to the badge stream from initialization on, and for each value saves it as 1 or 0 and
 * switches both badge nodes to match.
 */
#include "meta/themes/internal/menu_themes_button_controller.h"

#include "platform/storage/preference_store.h"

namespace tessary::meta {

void MenuThemesButtonController::InitializeController() {
    badge
        ->Subscribe([this](const ThemePictoVisible& picto) {
            PrefsHelper::SetAndSaveInt(ThemesPictoVisible, picto.Visible ? 1 : 0);
            themeButtonPicto->SetActive(picto.Visible);
            burgerButtonPicto->SetActive(picto.Visible);
        })
        .AddTo(Disposable);
}

}  // namespace tessary::meta
