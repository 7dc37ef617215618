/*
 * Runs the language panel from its opening to the change of language. A visit starts when the
 * panel is fully open and waits for a tapped row or a way back; a tap goes through
 * LanguageConfirmation, which raises the popup and waits for its answer. A refusal returns to the
 * list, while an acceptance publishes the language and waits for the reload. The visit's token is
 * cancelled once the panel is no longer visible, which ends any wait still pending.
 */
#include "framework/startup/startup_signals.h"
#include "menus/menus_installer.h"
#include "menus/navigation/menu_exit.h"
#include "menus/navigation/menu_requests.h"
#include "menus/options/internal/language_list.h"
#include "menus/options/options_signals.h"
#include "menus/popups/popup_routes.h"
#include "platform/engine/handles.h"
#include "platform/log.h"

namespace tessary::menus {
namespace {

constexpr MenuType Panel = MenuType::LanguagePanelMenu;

/// The panel opens from the options, and by itself after loading if the game does not speak the phone's language.
class WantToDisplayLanguagePanelMenuStream final : public AbstractHotStream<WantToDisplayMenu> {
    // The start-up path listens for the end of loading only once the device language is reported
    // unavailable, and First lets it open the panel a single time. The path from the options has
    // no such limit.
    Observable<WantToDisplayMenu> Describe() override {
        const auto atStartUp =
            deviceLanguageNotAvailable->SelectSwitch([this](const auto&) { return loadingCompleted->AsUnit(); })
                .First()
                .ObserveOnMainThread();
        return Merge(atStartUp, fromOptions->AsUnit()).To(WantToDisplayMenu{Panel});
    }

    Inject<IObservable<framework::DeviceLanguageNotAvailableSignal>> deviceLanguageNotAvailable;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<IObservable<WantToDisplayLanguagePanelMenuFromOptionMenu>> fromOptions;
};

class LanguageConfirmation final : public IWantToOpenConfirmationLanguagePopupStream {
public:
    // The language is taken by value, so the coroutine owns its copy across both waits.
    Task<bool> Ask(std::string language, CancellationToken token) {
        // Stored before the request goes out, because whoever reacts to the request may call
        // GetLanguage at once to name the language in question.
        selectedLanguage = language;
        requests.OnNext(language);
        const PopupClosingReason answer = co_await popups->WaitForAnswer(PopupType::ConfirmChangeLanguage, token);
        // Even after the answer the popup may still be closing. Waiting here means that the caller
        // lists, leaves or reloads only with no popup left, and that MenuExit, which ignores back
        // while a popup is up, works again.
        co_await popups->WaitForAllPopupsClosed(token);
        co_return answer == PopupClosingReason::Accept;
    }

    std::string GetLanguage() const override {
        if (!selectedLanguage.empty()) return selectedLanguage;
        Log::Warning("Try to get current language when no language has been selected by used");
        return localization->GetLanguage();
    }

    rx::Source AsSource() const override { return requests.AsSource(); }

private:
    std::string selectedLanguage;
    Subject<IObservable<std::string>> requests;

    Inject<IPopupController> popups;
    Inject<framework::ILocalizationManager> localization;
};

/// Lists the languages and, once the player has confirmed another one, has the game start again in it.
class LanguagePanelMenuController final
    : public AbstractController,
      public framework::IWantToChangeLocalizationStream,
      public Emits<WantToOpenOptionMenuFromLanguagePanelMenu, WantToOpenSplashMenuFromLanguagePanel> {
    // How long the reload may take before ChangeLanguage gives up on it.
    static constexpr double ReloadPatienceSeconds = 2;

    // True while any popup, not just the confirmation, lies over the fully open panel.
    static bool IsCovered(const MenuState& menu, const PopupState& popup) {
        return menu.IsOpen(Panel) && !popup.IsClosed();
    }

    Observable<std::string> GetStream() const override { return confirmedLanguages; }

    void InitializeController() override {
        // Visibility spans opening, open, closing and an interstitial on the way, so the rows are
        // ready before the panel is open and stay until it has gone. DistinctUntilChanged keeps
        // each phase within that span from rebuilding the list.
        menuStates->Select([](const MenuState& state) { return state.IsVisible(Panel); })
            .DistinctUntilChanged()
            .Subscribe([this](bool visible) { visible ? list->RefreshRecycler(localization->GetLanguage()) : Reset(); })
            .AddTo(Disposable);
        // Only the Done state starts a visit, so taps during the opening transition are not
        // answered. The token is renewed from the controller's own for each visit, and Reset
        // cancels it.
        menuStates->Where([](const MenuState& state) { return state.IsOpen(Panel); })
            .Subscribe(
                [this](const MenuState& state) { Visit(state.Previous, lifeTimeTokenSource.Renew(Token())).Forget(); })
            .AddTo(Disposable);
        menuStates->CombineLatest(*popupStates, &IsCovered)
            .Subscribe([this](bool covered) { content->Set("covered", covered); })
            .AddTo(Disposable);
    }

    void Reset() {
        lifeTimeTokenSource.Cancel();
        list->ClearRecycler();
    }

    // Each refused confirmation goes round the loop again; an empty language means back and ends
    // it. An accepted one returns through ChangeLanguage and skips the exit below.
    Task<> Visit(MenuType previous, CancellationToken token) {
        while (const std::optional<std::string> language = co_await WaitForLanguage(token)) {
            if (co_await confirmation->Ask(*language, token)) co_return co_await ChangeLanguage(*language, token);
        }
        // Back leads to where the player came from: opened from the options, Previous is
        // OptionMenu and they return there. When the panel opened by itself after loading,
        // Previous is another menu and they go to the splash menu.
        if (previous == MenuType::OptionMenu) {
            Emit(WantToOpenOptionMenuFromLanguagePanelMenu{});
        } else {
            Emit(WantToOpenSplashMenuFromLanguagePanel{});
        }
    }

    /// Empty when the player goes back instead.
    Task<std::optional<std::string>> WaitForLanguage(CancellationToken token) const {
        const auto tapped =
            rowClicks->Select([](const LanguagePanelItemClickSignal& row) { return std::optional(row.Id); });
        // Back is mapped to an empty optional so that both sources share one type, and whichever
        // comes first settles the wait.
        return Merge(exit.OnBack().To(std::optional<std::string>()), tapped).FirstAsync(token);
    }

    Task<> ChangeLanguage(std::string language, CancellationToken token) {
        // This reloads the scene, which cancels the wait below.
        confirmedLanguages.OnNext(language);
        // Getting past this delay means that the scene is still the old one. The visit is about to
        // end and nothing would answer the rows any more, so the player is sent to the options.
        co_await tessary::Delay(ReloadPatienceSeconds, token);
        Log::Error("Should have reload scene here");
        Emit(WantToOpenOptionMenuFromLanguagePanelMenu{});
    }

    CancellationTokenSource lifeTimeTokenSource;
    Subject<IObservable<std::string>> confirmedLanguages;
    MenuExit exit{Panel, "LanguagePanelMenu/BackButton"};

    Inject<ICurrentMenuStateStream> menuStates;
    Inject<IObservable<PopupState>> popupStates;
    Inject<framework::ILocalizationManager> localization;
    Inject<LanguagePanelRecyclerService> list;
    Inject<IObservable<LanguagePanelItemClickSignal>> rowClicks;
    Inject<LanguageConfirmation> confirmation;
    Inject<Node> content{"LanguagePanelMenu/Content"};
};

}  // namespace

void LanguagePanelMenuInstaller::InstallBindings(Container& container) const {
    BindController<LanguagePanelMenuController, framework::IWantToChangeLocalizationStream>(container);
    BindController<LanguagePanelRecyclerService>(container);
    BindScript<LanguagePanelItemExposer>(container);
    // The controller injects the concrete class to ask, while the popup side uses the interface.
    // Both must reach the same object, since the language asked about is kept in it.
    BindController<LanguageConfirmation, IWantToOpenConfirmationLanguagePopupStream>(container);

    BindStream<WantToDisplayLanguagePanelMenuStream>(container);
    RouteToMenu<WantToOpenOptionMenuFromLanguagePanelMenu>(container, MenuType::OptionMenu);
    RouteToMenu<WantToOpenSplashMenuFromLanguagePanel>(container, MenuType::SplashMenu);
    ShowPopupOn<IWantToOpenConfirmationLanguagePopupStream>(container, PopupType::ConfirmChangeLanguage);
}

}  // namespace tessary::menus
