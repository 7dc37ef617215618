/*
 * Labels the button that leaves the end-of-level menu and waits for it to be pressed. The wait is
 * a race between a click and a countdown, and it ends with whichever finishes first. The countdown
 * is a loop around one filling of the bar, which begins again from zero after something has
 * covered the menu.
 */
#include "endgame/menu/internal/end_game_next_level_button_service.h"

#include "platform/finally.h"

namespace tessary::endgame {

void EndGameNextLevelButtonService::Setup() const {
    view->SetText(level->IsDailyPuzzle()
                      ? localization->Get("EndGameMenu_NextDailyPuzzle_LevelName", "NEXT")
                      : localization->Get("EndGameMenu_NextLevel_LevelName", "Level {0}",
                                          localization->GetNumberStringFormat(level->NextLevelIndex())));
}

void EndGameNextLevelButtonService::Reset() const {
    button->SetInteractable(false);
    countdown->SetProgress(0);
}

Task<> EndGameNextLevelButtonService::WaitForNextLevelButton(CancellationToken token) const {
    const CancellationTokenSource race(token);
    button->SetInteractable(true);
    // Takes the button back on every way out of the coroutine, cancellation included, so it can't
    // be pressed outside a wait.
    const Finally disable([this] { button->SetInteractable(false); });
    co_await WhenAny(button->OnClickAsync(race.Token()), CountDown(race.Token()));
}

Task<> EndGameNextLevelButtonService::CountDown(CancellationToken token) const {
    while (true) {
        countdown->SetProgress(0);
        co_await MenuInView().WhereTrue().FirstAsync(token);
        co_await NextFrame(token);
        const CancellationTokenSource inView(token);
        // Index 0 means the bar filled up while the menu stayed in view. Any other result means it
        // was covered, so the loop empties the bar and waits for the view to return.
        if (co_await WhenAny(Fill(inView.Token()), MenuInView().WhereFalse().FirstAsync(inView.Token())) == 0)
            co_return;
    }
}

Task<> EndGameNextLevelButtonService::Fill(CancellationToken token) const {
    const int seconds = config->GetIntValue(levels::DefaultConfigKeys::GameNextLevelCountDownS);
    // With 0 or a negative number of seconds this finishes at once, and the countdown then wins
    // the race without showing any progress.
    if (seconds > 0) co_await countdown->TaskProgress(0, 1, seconds, TweenCancelBehaviour::KillAndCancelAwait, token);
}

/// Neither a popup, which fades the menu out, nor a reveal's backdrop is over it.
Observable<bool> EndGameNextLevelButtonService::MenuInView() const {
    return popups->CurrentPopupState().CombineLatest(
        *reveals, [](const menus::PopupState& popup, const economy::AnimationRewardsStatus& reveal) {
            return popup.IsClosed() && !reveal.OnGoing;
        });
}

}  // namespace tessary::endgame
