/*
 * Picks the screen behind the next-level button, and leaves the menu by emitting a signal. The two
 * are separate calls, so that the caller can show popups between them. The leaderboard has a
 * signal of its own without a level; the other exits carry the completed level, the next menu and
 * a next level that may be null.
 */
#include "endgame/menu/internal/end_game_exit_service.h"

#include <stdexcept>

namespace tessary::endgame {

using enum menus::MenuType;

menus::MenuType EndGameExitService::HandleNextLevelAction() const {
    // Tested first, so a daily puzzle does not lead to the quiz.
    if (level->IsDailyPuzzle()) return DailyPuzzleMenu;
    return quizzes->ShouldShowQuizMenuAfterLevelIndex(level->CurrentLevelIndex()) ? QuizMenu : InGameMenu;
}

void EndGameExitService::Leave(menus::MenuType nextMenu) const {
    if (nextMenu == LeaderboardMenu) return Emit(WantToDisplayLeaderboardFromEndGame{});

    // Looked up for the quiz as well as for the game, since the signal carries the level in both
    // cases.
    const levels::LevelPtr next =
        nextMenu == DailyPuzzleMenu
            ? NextDailyPuzzle()
            : catalogues->Value().Configuration->TryGetNextLevel(level->CurrentLevelIndex()).GetValueOrDefault();
    Emit(ingame::WantToHideEndGameMenu{level->CurrentLevelConfig(), nextMenu, next});
}

levels::LevelPtr EndGameExitService::NextDailyPuzzle() const {
    try {
        // From the puzzle of 31 January this asks for that of 1 February.
        return catalogues->Value().DailyGameConfiguration->GetDailyPuzzleForDate(
            level->CurrentLevelConfig()->Date().AddDays(1), 0);
    } catch (const std::out_of_range&) {
        // A gap in the calendar must not keep the player on this menu.
        return nullptr;
    }
}

}  // namespace tessary::endgame
