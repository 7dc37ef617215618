/*
 * Runs the leaderboard menu from opening to exit. Each opening starts Live on a fresh token; it
 * opens the menu, answers the player's actions in a loop, and explains a failure in a popup before
 * quitting. When the menu is no longer visible, the token is cancelled and the view reset, so the
 * next opening starts from a clear state.
 */
#include "leaderboard/menu/internal/leaderboard_menu_controller.h"

#include "leaderboard/services/leaderboard_log.h"

namespace tessary::leaderboard {

using menus::MenuState;
using menus::MenuType;
using menus::PopupType;

void LeaderboardMenuController::InitializeController() {
    menuStates->Where([](const MenuState& state) { return state.IsOpen(MenuType::LeaderboardMenu); })
        .Subscribe([this](const MenuState& state) {
            // Leaving leads back to the end-of-level menu only when the player came from there,
            // else to the home menu.
            menuDestination = state.Previous == MenuType::EndGameMenu ? state.Previous : MenuType::SplashMenu;
            Live(life.Renew(Token())).Forget();
        })
        .AddTo(Disposable);
    menuStates->Select([](const MenuState& state) { return state.IsVisible(MenuType::LeaderboardMenu); })
        .DistinctUntilChanged()
        .WhereFalse()
        // A menu that waits to be made has nothing to reset.
        .Where([this] { return view->IsMade(); })
        .Subscribe([this] {
            // Cancelled before the reset, lest Live go on filling a view that has just been
            // cleared.
            life.Cancel();
            ResetVisualState();
            view->EnableLeaderboardPlayable.Stop();
            view->EnableLeaderboardPlayable.EvaluateTime(0);
        })
        .AddTo(Disposable);
    // Each copy starts as the opening does, as the first one did when the scene started.
    view->OnMade().Subscribe([this] { view->EnableLeaderboardPlayable.EvaluateTime(0); }).AddTo(Disposable);
    completedLevels->Subscribe([this](const auto& level) { lastCompletedLevel = level; }).AddTo(Disposable);
}

void LeaderboardMenuController::ResetVisualState() {
    view->Reset();
    prestige->Hide();
}

Task<> LeaderboardMenuController::Live(CancellationToken token) {
    bool hasOpened = false;
    // C++ forbids co_await inside a catch block, so a handler only starts the popup, and the wait
    // for it comes after.
    Task<> explanation;
    try {
        co_await OpenMenu(token);
        hasOpened = true;
        co_await MenuLifeHandler(token);
    } catch (const LeftWhileWaiting&) {
        // The player chose to leave: nothing to explain.
    } catch (const NoNextSeason&) {
        explanation = ShowNoNextSeasonPopup(token);
    } catch (const std::exception& error) {
        // The backend's clients report a cancellation as one more error.
        token.ThrowIfCancellationRequested();
        StaticLeaderboardLog::LogException(error.what());
        explanation = ShowErrorPopup(token);
    }

    co_await explanation;
    // Played only if the first opening completed; a reload that fails later still closes with it.
    if (hasOpened) co_await view->CloseLeaderboardPlayable.PlayAsync(token);
    QuitMenu();
}

// Only Quit returns. After the other actions the loop waits again, until the token is cancelled as
// the menu disappears; an exception from a reload goes to Live.
Task<> LeaderboardMenuController::MenuLifeHandler(CancellationToken token) {
    for (;;) {
        switch (co_await waits.WaitForAction(token)) {
            case MenuActions::Quit: co_return;
            case MenuActions::ReOpenInternal:
                ResetVisualState();
                co_await OpenMenu(token);
                break;
            case MenuActions::OpenInGame: PlayNextLevel(); break;
            case MenuActions::ClickOnLocalUserLeaderboardEntry: Emit(WantToGoToProfileFromLeaderboardMenu{}); break;
        }
    }
}

Task<> LeaderboardMenuController::ShowPopup(PopupType kind, CancellationToken token) {
    Emit(menus::WantToShowPopup{kind});
    return popups->WaitForAnswer(kind, token);
}

// Does nothing before a completed level is known, or when the catalogue has none after it.
void LeaderboardMenuController::PlayNextLevel() {
    if (!lastCompletedLevel) return;
    if (const auto next = catalogue->Value()->TryGetNextLevel((*lastCompletedLevel)->LevelIndex()))
        Emit(menus::WantToPlayLevel{*next, levels::DefaultConfigKeys::AdInterstitialSplashToInGameEnabled});
}

}  // namespace tessary::leaderboard
