/*
 * Reacts to the menu state: an opening starts one long task, and the loss of visibility cancels it
 * and resets the sections. The task plays the entrance, then loops over the player's actions until
 * one names another menu, then closes and emits the exit. Alongside it, subscriptions fade the
 * menu under popups and record score bookings and reports. The task compares these two records
 * before it refreshes anything that depends on the leaderboard's score.
 */
#include "endgame/menu/internal/end_game_menu_controller.h"

#include "platform/device/memory.h"

namespace tessary::endgame {

using menus::MenuState;
using menus::MenuType;

void EndGameMenuController::InitializeController() {
    // Fires on the change to not visible, not on each state that arrives while the menu is hidden.
    menuStates->Select([](const MenuState& state) { return state.IsVisible(MenuType::EndGameMenu); })
        .DistinctUntilChanged()
        .WhereFalse()
        .Subscribe([this] { Reset(); })
        .AddTo(Disposable);
    menuStates->Where([](const MenuState& state) { return state.IsOpening(MenuType::EndGameMenu); })
        .DelayFrames(1)
        .Subscribe([this](const MenuState& state) { MenuLifeTask(state.Previous, menuLife.Renew(Token())).Forget(); })
        .AddTo(Disposable);

    // The first combined value is only the starting point; skipping it keeps the fade from running
    // before anything has been covered or uncovered.
    menuStates
        ->CombineLatest(popups->CurrentPopupState(),
                        [](const MenuState& menu, const menus::PopupState& popup) {
                            return menu.IsOpen(MenuType::EndGameMenu) && !popup.IsClosed();
                        })
        .DistinctUntilChanged()
        .Skip(1)
        .Subscribe([this](bool covered) {
            // The fade takes the controller's token, so `Reset` does not cancel it, while the
            // mascot's task ends with the menu's life.
            timelines->FadeMenuTask(!covered, Token()).Forget();
            brainy->HandleBrainyVisibility(!covered, menuLife.Token()).Forget();
        })
        .AddTo(Disposable);

    // This subscription and the next feed `WaitForScoreReport`: one stores what was booked, the
    // other what the leaderboard reported.
    currencyUpdates->Where(tessary::leaderboard::IsLevelScore)
        .Subscribe([this](const economy::CurrencyUpdate& update) { lastBooking = update; })
        .AddTo(Disposable);
    scoreReports
        ->Subscribe([this](const tessary::leaderboard::LeaderboardScoreIncreased& report) {
            lastReported = report.IncreaseAmount;
        })
        .AddTo(Disposable);
}

void EndGameMenuController::Reset() {
    // Comes first, so that the running task is told to stop before the sections it drives are
    // reset.
    menuLife.Cancel();
    timelines->Reset();
    leaderboard->Reset();
    multiplier->Reset();
    bars->Reset();
    nextLevelButton->Reset();
    missions->Reset();
    brainy->Reset();
}

Task<> EndGameMenuController::MenuLifeTask(MenuType previousMenu, CancellationToken token) {
    co_await OpenMenuHandler(previousMenu == MenuType::InGameMenu, token);
    const MenuType nextMenu = co_await MenuLifeHandler(token);
    co_await CloseMenuHandler(nextMenu, token);
}

Task<> EndGameMenuController::OpenMenuHandler(bool fromLevel, CancellationToken token) {
    // The score has to be reported before the leaderboard is refreshed, or the refresh could miss
    // this level's stars.
    co_await WaitForScoreReport(token);
    co_await leaderboard->UpdateLeaderboardInfo(token);

    // With a balance of 120 and a score of 20, the bars get 120 and 20 when the player comes from
    // the level, but 120 and 0 when he comes back from another menu.
    const int score = level->LastGameResult().Score;
    timelines->SetHeadline();
    missions->Setup();
    nextLevelButton->Setup();
    if (!StarAlreadyMultiplied()) multiplier->UpdateVisualState(score);
    // Back from another menu, the stars are in the bars already.
    bars->UpdateProgressBarConfig(Stars(), fromLevel ? score : 0);
    co_await brainy->InstantiateBrainy(token);

    // A source of its own, so that the speed-up can end while the menu's task goes on.
    CancellationTokenSource acceleration(token);
    accelerate->HandleAccelerate(acceleration.Token()).Forget();
    leaderboard->PrepareLeaderboardButton(fromLevel, token).Forget();
    co_await timelines->OpenMenuAnimation(fromLevel, token);
    if (fromLevel) co_await bars->CollectStarAndBarAnimationSequence(/*collect=*/true, token);
    // Ends the speed-up and disables its layer before the gifts, whose reveals then run at normal
    // speed.
    acceleration.Cancel();
    if (fromLevel) co_await bars->HandleProgressBarRewards(token);

    leaderboard->ShowLeaderboardRank();
    co_await timelines->ShowBottomButtons(fromLevel, token);
    // The level and the menu's entrance have let go of what they held, and the menu waits for the player.
    ReleaseFreeMemory();
}

Task<MenuType> EndGameMenuController::MenuLifeHandler(CancellationToken token) {
    while (true) {
        // The multiplier and the missions return here for another action; the other two end the
        // loop with the menu to go to.
        switch (co_await WaitForAction(token)) {
            case ActionType::StarMultiplier: co_await HandleStarMultiplierAction(token); break;
            case ActionType::Missions: co_await ShowDailyMissionCurrentStatePopup(token); break;
            case ActionType::Leaderboard: co_return MenuType::LeaderboardMenu;
            case ActionType::NextLevel: co_return exit->HandleNextLevelAction();
        }
    }
}

Task<> EndGameMenuController::CloseMenuHandler(MenuType nextMenu, CancellationToken token) {
    // Only the way into the next level asks for popups; the quiz, the daily puzzle and the
    // leaderboard are reached without them.
    if (nextMenu == MenuType::InGameMenu) co_await closingPopups->ShowPopups(token);
    co_await brainy->HideBrainyAndDestroy(token);
    // Comes last, after the popups and the mascot's departure, because the signal asks for the
    // menu to be hidden, and hiding it cancels this task.
    exit->Leave(nextMenu);
}

Task<EndGameMenuController::ActionType> EndGameMenuController::WaitForAction(CancellationToken token) {
    if (const auto action = co_await WaitForTutorials(token)) co_return *action;

    const CancellationTokenSource race(token);
    // The winner's position becomes the action: if the mission button wins, `winner` is 2, which
    // is `ActionType::Missions`. Adding or moving a task here needs the same change in the enum.
    const int winner = co_await WhenAny(
        WaitForStarMultiplier(race.Token()), nextLevelButton->WaitForNextLevelButton(race.Token()),
        missions->WaitForMissionButton(race.Token()), leaderboard->WaitForLeaderboardButton(race.Token()));
    // Cancellation can end the race as well, and without this check it would be taken for a press.
    token.ThrowIfCancellationRequested();
    co_return ActionType{winner};
}

/// Shows the tutorials that are due, until one ends with a press of the button that it points at.
Task<std::optional<EndGameMenuController::ActionType>> EndGameMenuController::WaitForTutorials(
    CancellationToken token) {
    if (co_await leaderboard->ShowDueTutorial(token)) co_return ActionType::Leaderboard;
    if (co_await missions->ShowDueTutorial(token)) co_return ActionType::Missions;
    // The order of the operands matters: once the stars are multiplied, the tutorial is not even
    // started.
    if (!StarAlreadyMultiplied() && co_await multiplier->ShowDueTutorial(token)) co_return ActionType::StarMultiplier;
    co_return std::nullopt;
}

Task<> EndGameMenuController::WaitForStarMultiplier(CancellationToken token) {
    // `Never` ends only by cancellation, so a used multiplier keeps its place in the race without
    // winning it, and the positions of the other buttons stay valid.
    return StarAlreadyMultiplied() ? Never(token) : multiplier->WaitForStarMultiplier(token);
}

Task<> EndGameMenuController::ShowDailyMissionCurrentStatePopup(CancellationToken token) {
    Emit(WantToShowDailyMissionCurrentStateFromEndGame{});
    return popups->WaitForAllPopupsClosed(token);
}

Task<> EndGameMenuController::HandleStarMultiplierAction(CancellationToken token) {
    // Read before the booking and kept, because `ShowRewardedStars` needs the same answer
    // afterwards.
    const bool free = multiplier->FreeStarMultiplierActive();
    // A video that was not watched to its end changes nothing: the level is not marked, and the
    // player can try again from the action loop.
    if (!free && !co_await multiplier->ShowRewardedForDoubleTripleStar(token)) co_return;

    lastLevelIndexStarMultiply = level->CurrentLevelIndex();
    // The gain is measured from the balance, so no multiplication factor is needed here: 120
    // before and 160 after make 40 extra stars.
    const int before = Stars();
    multiplier->HandleStarMultiplier(level->LastGameResult().Score);
    const int extraStars = Stars() - before;
    co_await WaitForScoreReport(token);

    // Uses the measured values instead of a new reading, since the balance may have moved during
    // the wait above.
    bars->UpdateProgressBarConfig(before + extraStars, extraStars);
    // The flight to the bars and the multiplier's count run side by side, and the gifts wait for
    // both.
    co_await WhenAll(bars->CollectStarAndBarAnimationSequence(/*collect=*/false, token),
                     multiplier->ShowRewardedStars(extraStars, free, token));
    co_await bars->HandleProgressBarRewards(token);
    // Not awaited, so the player can already choose the next action while the rank is updated.
    leaderboard->UpdateLeaderboardRank(token).Forget();
}

/// So that the rank counts the stars just won. A booking of no stars is neither reported nor waited for.
Task<> EndGameMenuController::WaitForScoreReport(CancellationToken token) const {
    while (lastReported != lastBooking) co_await NextFrame(token);
}

}  // namespace tessary::endgame
