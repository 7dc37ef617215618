#pragma once

#include <string>

#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "menus/navigation/menu_exit.h"
#include "menus/navigation/menu_requests.h"
#include "platform/engine/handles.h"

namespace tessary::menus {

/// Lists the languages and, once the player has confirmed another one, has the game start again in it.
class LanguagePanelMenuController final : public AbstractController,
                                          public framework::IWantToChangeLocalizationStream,
                                          public Emits<WantToDisplayMenu, WantToShowPopup> {
public:
    Observable<std::string> GetStream() const override { return confirmedLanguages; }
    /// The language that the confirmation asks about.
    std::string GetLanguage() const;

private:
    void InitializeController() override;
    void FillList();
    void Leave();
    Task<> Propose(std::string language, CancellationToken token);

    std::string selectedLanguage;
    Task<> proposal;
    Subject<IObservable<std::string>> confirmedLanguages;

    MenuExit exit{MenuType::LanguagePanelMenu, "LanguagePanelMenu/BackButton"};
    Inject<ICurrentMenuStateController> menus;
    Inject<IPopupController> popups;
    Inject<framework::ILocalizationManager> localization;
    Inject<framework::IAvailableGameLanguagesService> languages;
    Inject<Node> view{"LanguagePanelMenu/Content"};
};

}  // namespace tessary::menus
