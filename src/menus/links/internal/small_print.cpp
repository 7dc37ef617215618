/*
 * Serves the two places where the player finds the small print, the options menu and the burger
 * menu, with one controller per subject. Matching buttons of both menus are merged into one
 * stream, so a click has the same effect wherever it comes from. The privacy address is put
 * together at the click and the consent button is reconsidered as the options menu opens, so
 * neither relies on a value taken at startup. The version text has to wait for the localization.
 */
#include <fmt/core.h>

#include "ads/ad_streams.h"
#include "menus/links/internal/link_service.h"
#include "menus/menus_installer.h"
#include "menus/navigation/menu_state.h"
#include "platform/device/device.h"
#include "platform/engine/handles.h"
#include "platform/text/strings.h"
#include "ui/buttons/button.h"

namespace tessary::menus {
namespace {

// The options and the burger menu both end with privacy, consent and the version.

class WebPrivacyPolicyController final : public AbstractController {
    // The address goes in as a callable, so the language and the host are read at the click and a
    // language changed since startup counts. A click has no caller to hand the result to, so a
    // failure ends in the log.
    void InitializeController() override {
        Merge(optionsMenuPrivacyPolicyButton->OnClickAsObservable(),
              burgerMenuPrivacyPolicyButton->OnClickAsObservable())
            .Subscribe([this] { links->OpenUrl([this] { return Address(); }).LogIfException(); })
            .AddTo(Disposable);
    }

    // Keeps the first two characters of the language in lower case as the folder: "pt-BR" and "PT"
    // would both lead to /privacy/pt/index.html. The site needs a folder for each language the
    // game offers.
    std::string Address() const {
        return fmt::format("https://{}/privacy/{}/index.html", links->RequiredSetting("links.site_host"),
                           ToLower(localization->GetLanguage().substr(0, 2)));
    }

    Inject<LinkService> links;
    Inject<framework::ILocalizationManager> localization;
    Inject<ui::IButton> optionsMenuPrivacyPolicyButton{"OptionsMenu/OpenPrivacyPolicyPopupButton"};
    Inject<ui::IButton> burgerMenuPrivacyPolicyButton{"BurgerMenu/PrivacyPolicyButton"};
};

class ChangeConsentController final : public AbstractController {
    void InitializeController() override {
        // Whether the form applies is asked anew at each opening of the options menu, so the
        // button follows an answer that changes during the session. The burger menu's button is
        // left as it is.
        menuStates->Where([](const MenuState& state) { return state.IsOpening(MenuType::OptionMenu); })
            .Subscribe([this] { optionsMenuChangeConsentNode->SetActive(consent->IsConsentFormApplicable()); })
            .AddTo(Disposable);
        Merge(optionsMenuChangeConsentButton->OnClickAsObservable(),
              burgerMenuChangeConsentButton->OnClickAsObservable())
            .Subscribe([this] { consent->UpdateConsent(); })
            .AddTo(Disposable);
    }

    Inject<ads::IAdConsent> consent;
    Inject<ICurrentMenuStateStream> menuStates;
    // The same object as the button below, injected as a node because hiding it needs SetActive.
    Inject<Node> optionsMenuChangeConsentNode{"OptionsMenu/ChangeConsentButton"};
    Inject<ui::IButton> optionsMenuChangeConsentButton{"OptionsMenu/ChangeConsentButton"};
    Inject<ui::IButton> burgerMenuChangeConsentButton{"BurgerMenu/ChangeConsentButton"};
};

class ApplicationVersionUIController final : public AbstractController {
    void InitializeController() override {
        // The label comes from the language's texts, so nothing is written before they are ready.
        localizationReady->Subscribe([this] { ShowVersion(); }).AddTo(Disposable);
    }

    void ShowVersion() const {
        const std::string text =
            localization->Get("Options_GameVersion", "Version : {0}", device->ApplicationVersion());
        optionsApplicationVersionText->SetText(text);
        burgerMenuApplicationVersionText->SetText(text);
    }

    Inject<IDevice> device;
    Inject<IObservable<framework::LocalizationInitializedInfo>> localizationReady;
    Inject<framework::ILocalizationManager> localization;
    Inject<Text> optionsApplicationVersionText{"OptionsMenu/ApplicationVersionText"};
    Inject<Text> burgerMenuApplicationVersionText{"BurgerMenu/ApplicationVersionText"};
};

}  // namespace

void WebPrivacyPolicyInstaller::InstallBindings(Container& container) const {
    // The FAQ, contact and sharing controllers inject this service too, and their installers do
    // not bind it. Dropping this binding or this installer would affect them as well.
    BindController<LinkService>(container);
    BindController<WebPrivacyPolicyController>(container);
    BindController<ChangeConsentController>(container);
}

void ApplicationVersionInstaller::InstallBindings(Container& container) const {
    BindController<ApplicationVersionUIController>(container);
}

}  // namespace tessary::menus
