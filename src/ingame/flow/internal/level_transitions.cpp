/*
 * Plays what surrounds a level: its entry, with the title and a possible first star, and its
 * completion, with the exit timeline and the hiding of the bonuses side by side. The token is
 * handed to each wait.
 */
#include "ingame/flow/internal/level_transitions.h"

#include "ingame/internal/fast_forward.h"

namespace tessary::ingame {

Task<> EnterLevelTransition::WantToDoTransition(CancellationToken token) {
    const levels::ILevelConfiguration& level = currentLevel->Level();
    if (level.LevelType() == levels::LevelType::DailyPuzzle) {
        title->SetDailyPuzzleTitle(level.Date());
    } else {
        title->SetClassicLevelTitle(level.LevelIndex(), level.LevelConfigData().SubTheme);
    }

    const bool comesFromHome = menus->CurrentMenuState().Value().Previous == menus::MenuType::SplashMenu;
    // The exchange stands left of the `||` so that it runs on each entry; on the right, an entry
    // from the splash menu would skip it and leave the flag false.
    const bool firstEntry = !std::exchange(hasEnteredALevel, true) || comesFromHome;
    co_await title->ShowTitleInstant(firstEntry, token);

    stars->FirstStarWonAnimationIfNeeded();
    co_await Delay(0.1, token);
}

Task<> LevelCompleteTransition::WantToDoTransition(CancellationToken token) {
    // The last word may have opened the chest, whose reveal the exit would fast-forward too.
    co_await reveals->Where([](const economy::AnimationRewardsStatus& reveal) { return !reveal.OnGoing; })
        .FirstAsync(token);
    co_await WhenAll(PlayExit(token), footer->HideAllBonusAnimation().Await(token));
}

Task<> LevelCompleteTransition::PlayExit(CancellationToken token) {
    co_await FastForward(*exitLevel, token);
    // Observers hear of the end before the 0.5 delay, which still holds the transition open.
    completed->InformLevelCompletedTransitionCompleted();
    co_await Delay(0.5, token);
}

}  // namespace tessary::ingame
