/*
 * Declares a controller that asks for menus directly: it emits WantToDisplayMenu, which the state
 * machine hears without a route. Menu and popup states come in as streams, and the view receives
 * only named values.
 */
#pragma once

#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "menus/navigation/menu_exit.h"
#include "menus/navigation/menu_requests.h"
#include "platform/engine/handles.h"

namespace tessary::menus {

class OptionsMenuController final : public AbstractController, public Emits<WantToDisplayMenu> {
    void InitializeController() override;

    MenuExit exit{MenuType::OptionMenu, "OptionsMenu/BackButton"};
    Inject<ICurrentMenuStateStream> menuStates;
    Inject<IObservable<PopupState>> popupStates;
    Inject<IObservable<framework::LocalizationInitializedInfo>> localizationReady;
    Inject<framework::ILocalizationManager> localization;
    Inject<ui::IButton> languageButton{"PauseMenu/LanguageButtonRoot"};
    // Takes the `language` and `covered` values; how they look is left to the view.
    Inject<Node> view{"OptionsMenu/SubContainer/CanvasGroup"};
};

}  // namespace tessary::menus
