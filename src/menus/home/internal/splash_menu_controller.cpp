/*
 * Runs a visit to the home menu from the moment it starts to open until it is no longer visible.
 * The opening state starts MenuLifeTask, which brings the menu in, gives each feature its first
 * step in turn and then handles one action after another. A chosen menu is only requested by a
 * signal; the visit ends when the menu state changes and Reset cancels its token. Hiding behind
 * popups runs beside this under its own token, and the visit waits for that animation before it
 * acts.
 */
#include "menus/home/internal/splash_menu_controller.h"

#include <stdexcept>

#include "platform/enum_name.h"

namespace tessary::menus {
namespace {

constexpr MenuType Home = MenuType::SplashMenu;
// Pause between the end of the entrance timeline and the features' first steps.
constexpr double SettleSeconds = 0.1;

// The quit popup is left out, so the menu stays in view behind it. Leaving the home menu also
// makes this false, which HideBehindPopup must not take for a closed popup.
bool ShouldHideBehindPopup(const MenuState& menu, const PopupState& popup) {
    return menu.IsOpen(Home) && !popup.IsClosed() && popup.CustomInfo != PopupType::ApplicationQuit;
}

}  // namespace

// The subscriptions share Disposable and so last as long as the controller, while the work of one
// visit hangs on lifeTimeTokenSource.
void SplashMenuController::InitializeController() {
    const auto& states = menus->CurrentMenuState();
    states.Select([](const MenuState& state) { return state.IsVisible(Home); })
        .DistinctUntilChanged()
        .WhereFalse()
        .Subscribe([this] { Reset(); })
        .AddTo(Disposable);
    states.Where([](const MenuState& state) { return state.IsOpening(Home); })
        .Subscribe([this](const MenuState& state) {
            MenuLifeTask(state.Previous == MenuType::LoadingMenu, lifeTimeTokenSource.Renew(Token())).Forget();
        })
        .AddTo(Disposable);
    states.CombineLatest(popups->CurrentPopupState(), &ShouldHideBehindPopup)
        .DistinctUntilChanged()
        .Subscribe([this](bool hide) { HideBehindPopup(hide); })
        .AddTo(Disposable);

    // Gives std::nullopt while the menu is not visible, so the features are not redrawn out of
    // sight.
    const auto visibleProgress = [](const levels::UserSaveDataPtr& save, const MenuState& state) {
        return state.IsVisible(Home) ? std::optional(save->MaxLevelIndexCompleted()) : std::nullopt;
    };
    // Saves that arrive before loading has completed are dropped. Repeats are not filtered out, so
    // a change of state can deliver the same number again and ShowProgress has to bear that.
    saves->SkipUntil(*loadingCompleted)
        .CombineLatest(states, visibleProgress)
        .Subscribe([this](std::optional<int> levelsCompleted) {
            if (!levelsCompleted) return;
            for (IHomeFeature* feature : features) feature->ShowProgress(*levelsCompleted);
        })
        .AddTo(Disposable);
}

// The running tasks are cancelled before the pose is reset, so that they do not go on moving the
// content afterwards.
void SplashMenuController::Reset() {
    lifeTimeTokenSource.Cancel();
    popupAnimation.Cancel();
    timelines->Reset();
}

Task<> SplashMenuController::MenuLifeTask(bool fromLoadingMenu, CancellationToken token) {
    // Keeps the visit out of the state notification that started it.
    co_await NextFrame(token);
    co_await OpenMenuHandler(fromLoadingMenu, token);
    if (const NextMenu next = co_await HandleFirstAction(token)) CloseMenuHandler(*next);
    // Only the end of the visit ends this loop, so a request that opens nothing leaves the menu working.
    for (;;) {
        co_await WaitUntilOpen(token);
        CloseMenuHandler(co_await MenuLifeHandler(token));
    }
}

Task<> SplashMenuController::OpenMenuHandler(bool fromLoadingMenu, CancellationToken token) {
    // All features begin before anything is awaited. BeforeEntering below runs one feature at a
    // time, so a slow one delays the entrance.
    for (IHomeFeature* feature : features) feature->BeginVisit(token);
    co_await popups->WaitForAllPopupsClosed(token);
    for (IHomeFeature* feature : features) co_await feature->BeforeEntering(fromLoadingMenu, token);

    co_await timelines->EnterSplashMenu(fromLoadingMenu, token);
    co_await tessary::Delay(SettleSeconds, token);
    co_await WaitUntilOpen(token);
}

// The first feature to name a menu ends the round, and those after it get no first step in this
// visit.
Task<NextMenu> SplashMenuController::HandleFirstAction(CancellationToken token) {
    for (IHomeFeature* feature : features) {
        // An earlier step may have opened a popup, and the menu is then still coming back.
        co_await WaitWhileAnimating(token);
        if (const NextMenu next = co_await feature->FirstStep(token)) co_return next;
    }
    co_return std::nullopt;
}

// While one action is handled, no other feature is waited for. A feature that returns std::nullopt
// leads to a new race with fresh waits.
Task<MenuType> SplashMenuController::MenuLifeHandler(CancellationToken token) {
    for (;;) {
        IHomeFeature* feature = co_await WaitForAction(token);
        co_await WaitWhileAnimating(token);
        if (const NextMenu next = co_await feature->HandleAction(token)) co_return *next;
    }
}

Task<IHomeFeature*> SplashMenuController::WaitForAction(CancellationToken token) {
    CancellationTokenSource race(token);
    std::vector<Task<>> waits;
    for (IHomeFeature* feature : features) waits.push_back(feature->WaitForAction(race.Token()));
    // The waits are in the order of the features, so the winner's index finds its feature: index 2
    // is the third one bound.
    const int winner = co_await WhenAny(std::move(waits));
    // Ends the losing waits, so that none is left over to take a later tap.
    race.Cancel();
    co_return features.begin()[winner];
}

// A feature that names a menu without a case here ends the visit's task with an exception, so a
// new destination needs its own signal and case.
void SplashMenuController::CloseMenuHandler(MenuType nextMenu) {
    switch (nextMenu) {
        case MenuType::OptionMenu: return Emit(WantToDisplayOptionsMenuFromSplashMenu{});
        case MenuType::InGameMenu: return Emit(WantToPlayClassicFromSplashMenu{});
        case MenuType::ThemeMenu: return Emit(WantToDisplayThemeMenuFromSplashMenu{});
        case MenuType::DailyPuzzleMenu: return Emit(WantToDisplayDailyPuzzleListMenuFromSplashMenu{});
        case MenuType::LeaderboardMenu: return Emit(WantToShowLeaderboardMenuFromSplashMenu{});
        case MenuType::ProfileMenu: return Emit(WantToDisplayProfileMenuFromSplashMenu{});
        default: throw std::out_of_range("The home menu does not lead to " + EnumName(nextMenu));
    }
}

void SplashMenuController::HideBehindPopup(bool hide) {
    // A menu that is left from under a popup stays hidden.
    if (!menus->CurrentMenuState().Value().IsOpen(Home)) return;
    const CancellationToken token = popupAnimation.Renew(Token());
    popupAnimationTask = hide ? timelines->HideMenu(token) : timelines->ShowMenu(token);
}

Task<> SplashMenuController::WaitUntilOpen(CancellationToken token) const {
    co_await menus->CurrentMenuState()
        .Where([](const MenuState& state) { return state.IsOpen(Home); })
        .FirstAsync(token);
}

// Looks at the member anew in each frame, because another popup change can replace the task during
// the wait.
Task<> SplashMenuController::WaitWhileAnimating(CancellationToken token) const {
    while (IsAnimatingMenu()) co_await NextFrame(token);
}

}  // namespace tessary::menus
