#pragma once

#include "endgame/menu/end_game_level_info_service.h"
#include "endgame/menu/end_game_signals.h"
#include "ingame/flow/end_of_level.h"
#include "levels/catalogue/game_configuration.h"
#include "menus/rating/rate_application.h"
#include "meta/quiz/quiz_progression.h"

namespace tessary::endgame {

/// Where the menu leads, and what it asks of the player on the way out.
class EndGameExitService : public Emits<ingame::WantToHideEndGameMenu, WantToDisplayLeaderboardFromEndGame> {
public:
    /// The screen behind the next-level button.
    menus::MenuType HandleNextLevelAction() const;
    /// The rating prompt, when it is due.
    Task<> ShowPopups(CancellationToken token) const;
    void Leave(menus::MenuType nextMenu) const;

private:
    levels::LevelPtr NextDailyPuzzle() const;

    Inject<EndGameLevelInfoService> level;
    Inject<IReadOnlyReactiveProperty<levels::CurrentGameConfiguration>> catalogues;
    Inject<meta::IQuizProgressionService> quizzes;
    Inject<menus::IRateTheGamePopupController> rating;
    Inject<menus::IPopupController> popups;
};

}  // namespace tessary::endgame
