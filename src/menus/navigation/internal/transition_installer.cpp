/*
 * Binds the navigation and holds its smaller streams: the filtered back key, the result of a
 * finished level, the ways to the shop and home, quitting, and the dimmed background. Most of them
 * filter one or two signals and turn them into a request that the menu state controller acts on.
 * Quitting is split between two installers: the stream that recognizes the accepted popup belongs
 * to TessaryTransitionInstaller and the controller that quits to TransitionInstaller, so it takes
 * both.
 */
#include "debug/console/debug_console.h"
#include "economy/currencies/currencies.h"
#include "framework/application/native_back.h"
#include "menus/menus_installer.h"
#include "menus/navigation/internal/level_streams.h"
#include "menus/navigation/internal/main_road_routes.h"
#include "menus/navigation/internal/menu_screen_script.h"
#include "menus/navigation/menu_exit.h"
#include "platform/engine/services.h"
#include "ui/foreground/shop_icon.h"

namespace tessary::menus {
namespace {

namespace Keys = levels::DefaultConfigKeys;

class WantToBackStream final : public AbstractHotStream<IWantToBackStream> {
    Observable<> Describe() override {
        // The debug console is an optional injection, so it is tested for null before it is asked
        // whether it is open.
        return backKey->Where([this] { return !ads->IsPlayingAd().Value() && !(debugPanel && debugPanel->IsOpen()); });
    }

    Inject<framework::INativeBackStream> backKey;
    Inject<ads::IRunningAdController> ads;
    InjectOptional<debug::IDebugConsole> debugPanel;
};

class GameCompletedStream final : public AbstractHotStream<levels::IGameCompletedStream> {
    Observable<levels::EndGameResult> Describe() override {
        // The result is computed as the level ends. NewLevelCompletedStream listens to this stream
        // and compares it with the save from loading.
        return levelEnded->Select([this](const levels::LevelPtr& level) { return game->ComputeGameResult(level); });
    }

    Inject<levels::IEndGameTriggerStream> levelEnded;
    Inject<ingame::IGameService> game;
};

class WantToLeaveThemeMenuStream final : public AbstractHotStream<WantToDisplayMenu> {
    Observable<WantToDisplayMenu> Describe() override {
        return exit.OnBack().To(WantToDisplayMenu{MenuType::SplashMenu, Keys::AdInterstitialSplashToThemeEnabled});
    }

    // Gives one stream for leaving the theme menu, which Describe turns into a request for the
    // home menu.
    MenuExit exit{MenuType::ThemeMenu, "Menu/Themes/BackButton"};
};

/// A video that was to unlock a level ends on the home menu, whatever came of it.
class WantToReturnFromUnlockVideoStream final : public AbstractHotStream<WantToDisplayMenu> {
    Observable<WantToDisplayMenu> Describe() override {
        return videoResults
            ->Where([this](const ads::AdRewardedResult& result) {
                // Previous is the menu before the current one, so this holds when the player came
                // to the present menu straight from the home menu. Videos watched for other
                // rewards are ignored.
                return result.SourceInfo == ads::RewardedAdSourceType::LevelUnlock &&
                       menus->CurrentMenuState().Value().Previous == MenuType::SplashMenu;
            })
            .To(WantToDisplayMenu{MenuType::SplashMenu});
    }

    Inject<ads::IAdRewardedResultStream> videoResults;
    Inject<ICurrentMenuStateController> menus;
};

/// The coin counter leads to the shop, and so does a lack of coins.
class TriggerDisplayShopMenuStream final : public AbstractHotStream<WantToDisplayMenu> {
    Observable<WantToDisplayMenu> Describe() override {
        // While the end menu is visible, a lack of coins does not lead away to the shop.
        const auto outOfCoins = bankruptcies->Where([this](const economy::CurrencyBankruptcySignal& signal) {
            return signal.CurrencyType == economy::CurrencyType::Coins &&
                   !menus->CurrentMenuState().Value().IsVisible(MenuType::EndGameMenu);
        });
        // The click carries the popup state, and a click made while a popup is up is ignored.
        const auto iconPressed =
            shopIcon->Where([](const ui::ForegroundShopIconClickedInfo& click) { return click.PopupState.IsClosed(); });
        // The two signals have different types, so both are reduced to units before merging. The
        // request has no key, so no interstitial is tried.
        return Merge(outOfCoins.AsUnit(), iconPressed.AsUnit()).To(WantToDisplayMenu{MenuType::ShopMenu});
    }

    Inject<ICurrentMenuStateController> menus;
    Inject<economy::IBankruptcyNotification> bankruptcies;
    Inject<IObservable<ui::ForegroundShopIconClickedInfo>> shopIcon;
};

// Carries no data. It separates the decision to quit from the popup that leads to it.
struct WantToQuitApplicationSignal {};

class WantToQuitApplicationStream final : public AbstractHotStream<WantToQuitApplicationSignal> {
    Observable<WantToQuitApplicationSignal> Describe() override {
        return popupStates
            ->Where([](const PopupState& state) {
                // Both conditions are needed: closing the popup in another way also ends in the
                // closed state, but with a different reason.
                return state.IsClosed(PopupType::ApplicationQuit) && state.ClosingReason == PopupClosingReason::Accept;
            })
            .To(WantToQuitApplicationSignal{});
    }

    Inject<IObservable<PopupState>> popupStates;
};

class QuitApplicationController final : public AbstractController {
    void InitializeController() override {
        // The frame in between lets the other listeners to the closing popup finish before the
        // application quits.
        requests->DelayFrames(1).Subscribe([this] { application->Quit(); }).AddTo(Disposable);
    }

    Inject<IObservable<WantToQuitApplicationSignal>> requests;
    Inject<IApplication> application;
};

/// Dims the landscape behind the side menus, unless a popup has brought its own backdrop.
class MenusGrayBackgroundController final : public AbstractController {
    static constexpr double FadeSeconds = 0.3;
    // The values are combined as bit flags, which needs a separate bit for each menu. A new menu
    // that should dim the landscape has to be added here; home, loading and in-game are left out.
    static constexpr MenuType GrayBackgroundMenu =
        MenuType::EndGameMenu | MenuType::OptionMenu | MenuType::ShopMenu | MenuType::ThemeMenu | MenuType::QuizMenu |
        MenuType::DailyPuzzleMenu | MenuType::LeaderboardMenu | MenuType::ProfileMenu | MenuType::LanguagePanelMenu;

    // The popup is checked first and wins over the menu, so two backdrops do not lie on top of
    // each other.
    static bool ShouldDim(const MenuState& menu, const PopupState& popup) {
        if (popup.IsOpening(popup.CustomInfo) || popup.IsOpened(popup.CustomInfo)) return false;
        // Opening counts as well, so the fade runs along with the menu's animation. Current is
        // already the target during a transition: going from the shop to the home menu, the
        // dimming ends as the shop starts to close.
        return IsAnyOf(menu.Current, GrayBackgroundMenu) && (menu.IsOpening(menu.Current) || menu.IsOpen(menu.Current));
    }

    void InitializeController() override {
        // Emits once both a menu state and a popup state are known. DistinctUntilChanged keeps a
        // step such as opening to open, true both times, from starting the fade again.
        menuStates->CombineLatest(*popupStates, &ShouldDim)
            .DistinctUntilChanged()
            .Subscribe([this](bool dim) {
                // A fade still running would work against the new one when a menu is left within
                // 0.3 seconds.
                background->KillTweens();
                background->FadeTo(dim ? 1 : 0, FadeSeconds);
            })
            .AddTo(Disposable);
    }

    Inject<ICurrentMenuStateStream> menuStates;
    Inject<IObservable<PopupState>> popupStates;
    Inject<Node> background{"MenusGrayBackground/Canvas"};
};

}  // namespace

void TransitionInstaller::InstallBindings(Container& container) const {
    // The menu scripts inject the class itself for AddScreen and OnShown, while others use the
    // interface. Both have to reach the same instance, as a second one would have its own state
    // and its own set of screens.
    BindController<CurrentMenuStateController, ICurrentMenuStateController>(container);
    container.Bind<CurrentMenuStateStream>().As<ICurrentMenuStateStream>();
    BindScript<MenuScreenScript>(container);
    BindScript<MenuOnDemandScript>(container);

    BindStream<WantToBackStream>(container);
    BindController<QuitApplicationController>(container);

    BindController<LoadGameLevelStream>(container);
    BindStream<CurrentLevelStream>(container);
    BindStream<GameCompletedStream>(container);
    BindStream<NewLevelCompletedStream>(container);
}

void TessaryTransitionInstaller::InstallBindings(Container& container) const {
    BindController<MainRoadRoutes>(container);

    // The key names the interstitial to try on the way, in contrast to the shop route below, which
    // has none.
    RouteToMenu<WantToDisplayThemeMenuFromSplashMenu>(container, MenuType::ThemeMenu,
                                                      Keys::AdInterstitialSplashToThemeEnabled);
    BindStream<WantToLeaveThemeMenuStream>(container);
    BindStream<WantToReturnFromUnlockVideoStream>(container);
    BindStream<TriggerDisplayShopMenuStream>(container);
    // Binds the subject for the signal that the next route turns into a request for the shop.
    container.BindSubject<WantToOpenShopFromPostShopWithDiscountPopupSignal>();
    RouteToMenu<WantToOpenShopFromPostShopWithDiscountPopupSignal>(container, MenuType::ShopMenu);
    BindStream<WantToQuitApplicationStream>(container);
}

void MenusGrayBackgroundInstaller::InstallBindings(Container& container) const {
    BindController<MenusGrayBackgroundController>(container);
}

}  // namespace tessary::menus
