/*
 * Runs the options menu: its ways out, the display of the current language and its fading under
 * the help popup. OptionsMenuController remembers which menu led here and sends it along with the
 * back signal, which a route at the end of the file turns into a menu request.
 * OptionsMenuVisibilityController works apart from it, sharing only the menu state stream, and
 * drives the opacity of the content.
 */
#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "framework/startup/startup_signals.h"
#include "menus/home/splash_menu_signals.h"
#include "menus/menus_installer.h"
#include "menus/navigation/menu_exit.h"
#include "menus/navigation/menu_requests.h"
#include "menus/options/options_signals.h"
#include "platform/engine/handles.h"

namespace tessary::menus {
namespace {

constexpr MenuType Options = MenuType::OptionMenu;

class OptionsMenuController final
    : public AbstractController,
      public Emits<WantToBackFromOptionsMenu, WantToDisplayLanguagePanelMenuFromOptionMenu> {
    void InitializeController() override {
        // The detour through the language panel does not change the way back.
        menuStates
            ->Where([](const MenuState& state) {
                // Coming from the splash menu stores SplashMenu. Going on to the language panel
                // and back gives a state whose Previous is LanguagePanelMenu; it is skipped, so
                // back still leads to SplashMenu instead of bouncing between the two menus.
                return state.IsOpen(Options) && state.Previous != MenuType::LanguagePanelMenu;
            })
            .Subscribe([this](const MenuState& state) { optionMenuIncomingMenu = state.Previous; })
            .AddTo(Disposable);
        exit.OnBack().Subscribe([this] { Emit(WantToBackFromOptionsMenu{optionMenuIncomingMenu}); }).AddTo(Disposable);
        languageButton->OnClickAsObservable()
            .Subscribe([this] { Emit(WantToDisplayLanguagePanelMenuFromOptionMenu{}); })
            .AddTo(Disposable);
        // Texts are looked up only after localization reports that it is initialized, since both
        // the code and its translation come from it.
        localizationReady->Subscribe([this] { ShowLanguage(localization->GetLanguage()); }).AddTo(Disposable);
    }

    // For the code "fr" this looks up "Options_Language_fr" and sets the flag to "flag-fr", the
    // same patterns as the rows of the language panel use.
    void ShowLanguage(const std::string& code) const {
        currentLanguageText->SetText(localization->Get("Options_Language_" + code));
        currentLanguageFlag->Set("name", "flag-" + code);
    }

    // Splash menu until the first opening from a menu other than the language panel has been seen.
    MenuType optionMenuIncomingMenu = MenuType::SplashMenu;
    MenuExit exit{Options, "OptionsMenu/BackButton"};

    Inject<ICurrentMenuStateStream> menuStates;
    Inject<IObservable<framework::LocalizationInitializedInfo>> localizationReady;
    Inject<framework::ILocalizationManager> localization;
    Inject<ui::IButton> languageButton{"PauseMenu/LanguageButtonRoot"};
    Inject<Text> currentLanguageText{"PauseMenu/LanguageButton/CurrentLanguageText"};
    Inject<Node> currentLanguageFlag{"PauseMenu/LanguageButton/CurrentLanguageFlag"};
};

/// Fades the options out while the help popup is over them.
class OptionsMenuVisibilityController final : public AbstractController {
    static constexpr PopupType popupWantInvisible = PopupType::HelpPopup;
    static constexpr double FadeSeconds = 0.2;

    void InitializeController() override {
        // Popup changes matter only while the options are fully open. Each new visible menu state
        // drops the previous popup subscription, so the closing state already puts an end to
        // fading.
        menuStates->Where([](const MenuState& menu) { return menu.IsVisible(Options); })
            .SelectSwitch([this](const MenuState& menu) -> Observable<PopupState> {
                if (menu.IsOpen(Options)) {
                    return popupStates->Where(
                        [](const PopupState& popup) { return popup.CustomInfo == popupWantInvisible; });
                }
                // Coming or going, the menu shows whole.
                currentSequence.Complete();
                // Set after the running fade has been completed, so that a fade to 0 cannot leave
                // the menu transparent.
                content->SetAlpha(1);
                return Observable<PopupState>::Empty();
            })
            .Subscribe([this](const PopupState& popup) {
                // Only the two moving phases start a fade; in between, the content keeps the
                // opacity that the last one gave it.
                if (popup.TransitionState == PopupTransitionState::Opening) FadeTo(0);
                if (popup.TransitionState == PopupTransitionState::Closing) FadeTo(1);
            })
            .AddTo(Disposable);
    }

    void FadeTo(double alpha) {
        // Finishes a fade still under way, so that two of them never pull at the same opacity when
        // the popup closes within 0.2 seconds of opening.
        currentSequence.Complete();
        currentSequence = content->FadeTo(alpha, FadeSeconds);
    }

    Tween currentSequence;

    Inject<ICurrentMenuStateStream> menuStates;
    Inject<IObservable<PopupState>> popupStates;
    Inject<Node> content{"OptionsMenu/SubContainer/CanvasGroup"};
};

}  // namespace

void OptionsMenuInstaller::InstallBindings(Container& container) const {
    BindController<OptionsMenuController>(container);
    BindController<OptionsMenuVisibilityController>(container);
    RouteToMenu<WantToDisplayOptionsMenuFromSplashMenu>(container, Options);
    // The destination travels in the signal, because the route itself has no knowledge of where
    // the player came from.
    RouteToMenu<WantToBackFromOptionsMenu>(
        container, [](const WantToBackFromOptionsMenu& back) { return WantToDisplayMenu{back.Target}; });
}

}  // namespace tessary::menus
