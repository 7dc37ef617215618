/*
 * Connects the options menu's buttons to menu requests and passes the view two values, the
 * language code and whether help covers the menu. The covered flag is worked out from the latest
 * menu and popup states together.
 */
#include "menus/options/internal/options_menu_controller.h"

namespace tessary::menus {
namespace {

// Counts the opening phase too, so the view can react before the help popup is fully open.
bool IsCoveredByHelp(const MenuState& menu, const PopupState& popup) {
    return menu.IsOpen(MenuType::OptionMenu) &&
           (popup.IsOpening(PopupType::HelpPopup) || popup.IsOpened(PopupType::HelpPopup));
}

}  // namespace

void OptionsMenuController::InitializeController() {
    // Only the home menu leads here, apart from the detour through the language panel.
    exit.OnBack().Subscribe([this] { Emit(WantToDisplayMenu{MenuType::SplashMenu}); }).AddTo(Disposable);
    languageButton->OnClickAsObservable()
        .Subscribe([this] { Emit(WantToDisplayMenu{MenuType::LanguagePanelMenu}); })
        .AddTo(Disposable);

    localizationReady->Subscribe([this] { view->Set("language", localization->GetLanguage()); }).AddTo(Disposable);
    // Either stream can change without altering the answer, so the view is told only when it
    // flips.
    menuStates->CombineLatest(*popupStates, &IsCoveredByHelp)
        .DistinctUntilChanged()
        .Subscribe([this](bool covered) { view->Set("covered", covered); })
        .AddTo(Disposable);
}

}  // namespace tessary::menus
