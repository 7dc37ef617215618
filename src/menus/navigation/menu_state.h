#pragma once

#include <string>
#include <utility>

#include "platform/reactive/subject.h"

namespace tessary::menus {

/// One bit per menu, so that a set of menus is a mask.
enum class MenuType {
    LoadingMenu = 2,
    SplashMenu = 4,
    OptionMenu = 16,
    InGameMenu = 32,
    EndGameMenu = 128,
    ShopMenu = 512,
    /// Never current: achievements are shown in a popup.
    AchievementsMenu = 1024,
    ThemeMenu = 2048,
    QuizMenu = 4096,
    DailyPuzzleMenu = 8192,
    LeaderboardMenu = 16384,
    ProfileMenu = 32768,
    CollectionMenu = 65536,
    LanguagePanelMenu = 131072,
};

constexpr MenuType operator|(MenuType a, MenuType b) {
    return MenuType{std::to_underlying(a) | std::to_underlying(b)};
}
constexpr bool IsAnyOf(MenuType menu, MenuType set) {
    return (std::to_underlying(menu) & std::to_underlying(set)) != 0;
}

enum class TransitionState {
    Closing = 2,
    Opening = 4,
    /// The previous menu hides while the new one shows.
    ClosingAndOpening = 6,
    Done = 8,
    TryingToShowInterstitial = 16,
};

struct MenuState {
    MenuType Previous = MenuType::LoadingMenu;
    MenuType Current = MenuType::LoadingMenu;
    menus::TransitionState TransitionState = menus::TransitionState::Opening;
    /// The flag of the request that began this transition.
    bool TryToShowInterstitial = false;

    bool HasState(menus::TransitionState state) const {
        return (std::to_underlying(TransitionState) & std::to_underlying(state)) == std::to_underlying(state);
    }
    bool IsClosing(MenuType menu) const { return menu == Previous && HasState(menus::TransitionState::Closing); }
    bool IsOpening(MenuType menu) const { return menu == Current && HasState(menus::TransitionState::Opening); }
    bool IsOpen(MenuType menu) const { return menu == Current && HasState(menus::TransitionState::Done); }
    bool IsInterstitial(MenuType set) const {
        return IsAnyOf(Previous | Current, set) && HasState(menus::TransitionState::TryingToShowInterstitial);
    }
    bool IsVisible(MenuType menu) const {
        return IsClosing(menu) || IsOpening(menu) || IsOpen(menu) || IsInterstitial(menu);
    }

    std::string ToString() const;
    bool operator==(const MenuState&) const = default;
};

class ICurrentMenuStateController {
public:
    virtual ~ICurrentMenuStateController() = default;
    virtual const IReadOnlyReactiveProperty<MenuState>& CurrentMenuState() const = 0;
    /// A request without an interstitial. Like any other, it is dropped during a transition.
    virtual void TransitionToMenu(MenuType menu) = 0;
};

/// The current state at once, then every change.
struct ICurrentMenuStateStream : IObservable<MenuState> {};

/// One value for each interstitial that must be shown now.
struct IWantToShowInterstitialStream : IObservable<Unit> {};

/// An interstitial was wanted and the phone was online, but none was ready.
struct InterstitialOpportunityMissed {};

}  // namespace tessary::menus
