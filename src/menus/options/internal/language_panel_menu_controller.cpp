#include "menus/options/internal/language_panel_menu_controller.h"

#include <algorithm>

#include "platform/log.h"

namespace tessary::menus {
namespace {

constexpr MenuType Panel = MenuType::LanguagePanelMenu;
constexpr double ReloadPatienceSeconds = 2;

}  // namespace

void LanguagePanelMenuController::InitializeController() {
    const auto& states = menus->CurrentMenuState();
    // Once is enough: another language means another scene.
    states.Where([](const MenuState& state) { return state.IsOpening(Panel); })
        .First()
        .Subscribe([this] { FillList(); })
        .AddTo(Disposable);
    states
        .CombineLatest(
            popups->CurrentPopupState(),
            [](const MenuState& menu, const PopupState& popup) { return menu.IsOpen(Panel) && !popup.IsClosed(); })
        .DistinctUntilChanged()
        .Subscribe([this](bool covered) { view->Set("covered", covered); })
        .AddTo(Disposable);
    exit.OnBack().Where([this] { return proposal.IsCompleted(); }).Subscribe([this] { Leave(); }).AddTo(Disposable);
}

void LanguagePanelMenuController::FillList() {
    const std::string current = localization->GetLanguage();
    std::vector<std::string> codes = languages->AvailableGameLanguages();
    std::ranges::stable_partition(codes, [&](const std::string& code) { return code == current; });

    const Template rowTemplate = view->Find("row");
    for (const std::string& code : codes) {
        const Node row = rowTemplate.Instantiate(view->Find("list"));
        row.Set("language", code);
        row.Set("selected", code == current);

        ui::IButton& button = row.Component<ui::IButton>();
        button.SetInteractable(code != current);
        button.OnClickAsObservable()
            .Where([this] { return proposal.IsCompleted() && menus->CurrentMenuState().Value().IsOpen(Panel); })
            .Subscribe([this, code] { proposal = Propose(code, Token()); })
            .AddTo(Disposable);
    }
}

void LanguagePanelMenuController::Leave() {
    const bool openedAtStartUp = menus->CurrentMenuState().Value().Previous == MenuType::LoadingMenu;
    Emit(WantToDisplayMenu{openedAtStartUp ? MenuType::SplashMenu : MenuType::OptionMenu});
}

Task<> LanguagePanelMenuController::Propose(std::string language, CancellationToken token) {
    selectedLanguage = language;
    Emit(WantToShowPopup{PopupType::ConfirmChangeLanguage});
    const PopupClosingReason answer = co_await popups->WaitForAnswer(PopupType::ConfirmChangeLanguage, token);
    co_await popups->WaitForAllPopupsClosed(token);
    if (answer != PopupClosingReason::Accept) co_return;

    // This reloads the scene, which cancels the wait below.
    confirmedLanguages.OnNext(language);
    co_await tessary::Delay(ReloadPatienceSeconds, token);
    Log::Error("Should have reload scene here");
    Emit(WantToDisplayMenu{MenuType::OptionMenu});
}

std::string LanguagePanelMenuController::GetLanguage() const {
    if (!selectedLanguage.empty()) return selectedLanguage;
    Log::Warning("Try to get current language when no language has been selected by used");
    return localization->GetLanguage();
}

}  // namespace tessary::menus
