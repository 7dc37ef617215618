/*
 * Declares the controller behind the legal elements that two menus share. Everything works through
 * subscriptions made in InitializeController, so the class keeps no state of its own besides its
 * injected services and elements.
 */
#pragma once

#include "menus/links/internal/links_controller.h"
#include "menus/navigation/menu_state.h"
#include "platform/engine/handles.h"
#include "ui/buttons/button.h"

namespace tessary::menus {

/// The small print that the options and the burger menu both end with: privacy, consent and the version.
class LegalButtonsController final : public AbstractController {
    void InitializeController() override;

    Inject<LinksController> links;
    Inject<ads::IAdConsent> consent;
    Inject<IDevice> device;
    Inject<ICurrentMenuStateStream> menuStates;
    Inject<IObservable<framework::LocalizationInitializedInfo>> localizationReady;
    Inject<framework::ILocalizationManager> localization;

    Inject<ui::IButton> optionsPrivacyButton{"OptionsMenu/OpenPrivacyPolicyPopupButton"};
    Inject<ui::IButton> burgerPrivacyButton{"BurgerMenu/PrivacyPolicyButton"};
    Inject<ui::IButton> optionsConsentButton{"OptionsMenu/ChangeConsentButton"};
    // The same element as optionsConsentButton, injected a second time as a node because showing
    // and hiding it goes through SetActive.
    Inject<Node> optionsConsentNode{"OptionsMenu/ChangeConsentButton"};
    Inject<ui::IButton> burgerConsentButton{"BurgerMenu/ChangeConsentButton"};
    Inject<Text> optionsVersion{"OptionsMenu/ApplicationVersionText"};
    Inject<Text> burgerVersion{"BurgerMenu/ApplicationVersionText"};
};

}  // namespace tessary::menus
