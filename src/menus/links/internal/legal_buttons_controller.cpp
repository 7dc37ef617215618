/*
 * Connects the privacy, consent and version elements of the options and burger menus to their
 * services. Each pair of buttons is merged into one stream, so both menus behave alike.
 */
#include "menus/links/internal/legal_buttons_controller.h"

namespace tessary::menus {

void LegalButtonsController::InitializeController() {
    Merge(optionsPrivacyButton->OnClickAsObservable(), burgerPrivacyButton->OnClickAsObservable())
        .Subscribe([this] { links->OpenPrivacyPolicy().LogIfException(); })
        .AddTo(Disposable);

    Merge(optionsConsentButton->OnClickAsObservable(), burgerConsentButton->OnClickAsObservable())
        .Subscribe([this] { consent->UpdateConsent(); })
        .AddTo(Disposable);
    // Asked again at each opening of the options menu, since the answer may have changed. The
    // burger menu's button is not toggled here.
    menuStates->Where([](const MenuState& state) { return state.IsOpening(MenuType::OptionMenu); })
        .Subscribe([this] { optionsConsentNode->SetActive(consent->IsConsentFormApplicable()); })
        .AddTo(Disposable);

    localizationReady
        ->Subscribe([this] {
            const std::string text =
                localization->Get("Options_GameVersion", "Version : {0}", device->ApplicationVersion());
            optionsVersion->SetText(text);
            burgerVersion->SetText(text);
        })
        .AddTo(Disposable);
}

}  // namespace tessary::menus
