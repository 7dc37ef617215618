#pragma once

#include "menus/navigation/back_key.h"
#include "meta/themes/internal/themes_menu_controller.h"

namespace tessary::meta {

inline constexpr const char* ThemePopupId = "ThemeUnlockPopup";

/// Previews a theme for as long as its popup is up, and keeps it if the player says so.
class ThemeUnlockPopupController final : public AbstractController, public Emits<WantToShowThemePopup, WantToHideThemePopup> {
    void InitializeController() override;
    void Request(const WantToShowThemePopup& request);
    void OnPopupState(const menus::PopupState& state);
    void Answer(bool apply);

    WantToShowThemePopup requested;
    bool applyThemeOnClose = false;

    Inject<Node> popup{ThemePopupId};
    Inject<ui::IButton> buttonValid{"ThemeUnlockPopup/Valid"};
    Inject<ui::IButton> buttonDeny{"ThemeUnlockPopup/Deny"};
    Inject<IObservable<WantToShowThemePopupFromThemeMenu>> fromThemeMenu;
    Inject<IObservable<WantToShowThemePopupFromEndGame>> fromEndGame;
    Inject<IThemesServices> themes;
    Inject<menus::IPopupController> popups;
    Inject<menus::IWantToBackStream> backKey;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::meta
