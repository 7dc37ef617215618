/*
 * Declares the way out of the menu in two steps: one names the next screen, the other emits the
 * signal that leads there. `EndGameMenuController` takes them in that order, and passes
 * `LeaderboardMenu` directly to the second. Neither step waits for anything.
 */
#pragma once

#include "endgame/menu/end_game_level_info_service.h"
#include "endgame/menu/end_game_signals.h"
#include "ingame/flow/end_of_level.h"
#include "levels/catalogue/game_configuration.h"
#include "meta/quiz/quiz_progression.h"

namespace tessary::endgame {

/// Where the menu leads.
class EndGameExitService : public Emits<ingame::WantToHideEndGameMenu, WantToDisplayLeaderboardFromEndGame> {
public:
    /// The screen behind the next-level button.
    menus::MenuType HandleNextLevelAction() const;
    void Leave(menus::MenuType nextMenu) const;

private:
    // Null when the lookup throws `std::out_of_range`; other exceptions pass through.
    levels::LevelPtr NextDailyPuzzle() const;

    Inject<EndGameLevelInfoService> level;
    Inject<IReadOnlyReactiveProperty<levels::CurrentGameConfiguration>> catalogues;
    Inject<meta::IQuizProgressionService> quizzes;
};

}  // namespace tessary::endgame
