/*
 * Declares the controller that links the theme popup's buttons to the background preview. The
 * request and the answer are kept as fields because they arrive in separate callbacks: one is read
 * when the popup opens, the other when it closes.
 */
#pragma once

#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "menus/navigation/back_key.h"
#include "menus/popups/popup_state.h"
#include "meta/themes/themes.h"
#include "platform/engine/node.h"
#include "ui/buttons/button.h"

namespace tessary::meta {

// Names the popup's node here and its layout in the installer, so both must change together.
inline constexpr const char* ThemePopupId = "ThemeUnlockPopup";

/// Previews a theme for as long as its popup is up, and keeps it if the player says so.
class ThemeUnlockPopupController final : public AbstractController,
                                         public Emits<menus::WantToShowPopup, WantToHideThemePopup> {
    void InitializeController() override;
    void Request(const WantToShowThemePopup& request);
    void OnPopupState(const menus::PopupState& state);
    void Answer(bool apply);

    WantToShowThemePopup requested;
    // The answer for the popup now up; false until the player accepts.
    bool applyThemeOnClose = false;

    Inject<Node> popup{ThemePopupId};
    Inject<ui::IButton> buttonValid{"ThemeUnlockPopup/Valid"};
    Inject<ui::IButton> buttonDeny{"ThemeUnlockPopup/Deny"};
    Inject<IObservable<WantToShowThemePopup>> requests;
    Inject<IThemesServices> themes;
    Inject<menus::IPopupController> popups;
    Inject<menus::IWantToBackStream> backKey;
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::meta
