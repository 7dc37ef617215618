/*
 * Holds the menu's sequence and the little state that it needs, and leaves animation, gifts and
 * exits to the injected services and sections. `MenuLifeTask` calls the three handlers in turn,
 * passing on the menu that the second one returns. One cancellation source covers such a run, and
 * its token goes down to the steps that are awaited. The remaining fields outlive a run: they pair
 * score bookings with reports, and remember where the stars were multiplied.
 */
#pragma once

#include "endgame/menu/internal/end_game_accelerate_service.h"
#include "endgame/menu/internal/end_game_closing_popups_service.h"
#include "endgame/menu/internal/end_game_exit_service.h"
#include "endgame/menu/internal/end_game_next_level_button_service.h"
#include "endgame/menu/internal/end_game_progress_bar_service.h"
#include "endgame/menu/internal/end_game_timeline_service.h"
#include "leaderboard/score/leaderboard_score.h"

namespace tessary::endgame {

/// Runs each opening of the end-of-level menu as one task: the entrance, the player's actions, the way out.
class EndGameMenuController final : public AbstractController,
                                    public Emits<WantToShowDailyMissionCurrentStateFromEndGame> {
    /// In the order of the race in `WaitForAction`.
    enum class ActionType { StarMultiplier, NextLevel, Missions, Leaderboard };

    void InitializeController() override;
    void Reset();

    // Only `InGameMenu` as the previous menu counts as coming from the level, which brings the
    // star flight and the gifts.
    Task<> MenuLifeTask(menus::MenuType previousMenu, CancellationToken token);
    Task<> OpenMenuHandler(bool fromLevel, CancellationToken token);
    Task<menus::MenuType> MenuLifeHandler(CancellationToken token);
    Task<> CloseMenuHandler(menus::MenuType nextMenu, CancellationToken token);

    Task<ActionType> WaitForAction(CancellationToken token);
    // Empty when no tutorial ended with a press; `WaitForAction` then races the buttons.
    Task<std::optional<ActionType>> WaitForTutorials(CancellationToken token);
    Task<> WaitForStarMultiplier(CancellationToken token);
    Task<> ShowDailyMissionCurrentStatePopup(CancellationToken token);
    Task<> HandleStarMultiplierAction(CancellationToken token);
    Task<> WaitForScoreReport(CancellationToken token) const;
    // After multiplying on level 41 this holds for as long as 41 is the current index; on 42 it is
    // false again.
    bool StarAlreadyMultiplied() const { return level->CurrentLevelIndex() == lastLevelIndexStarMultiply; }
    int Stars() const { return currencies->Balance(economy::CurrencyType::Stars); }

    // Renewed at each opening and cancelled by `Reset`.
    CancellationTokenSource menuLife;
    /// The latest score, and the latest that the leaderboard has been told of.
    economy::CurrencyUpdate lastBooking;
    // Starts out default-constructed like `lastBooking`, so before the first booking there is
    // nothing to wait for.
    economy::CurrencyUpdate lastReported;
    // -1 stands for no level yet. `Reset` leaves it alone, so a visit to the leaderboard does not
    // bring the offer back for the same level.
    int lastLevelIndexStarMultiply = -1;

    Inject<EndGameLevelInfoService> level;
    Inject<EndGameTimelineService> timelines;
    Inject<EndGameProgressBarService> bars;
    Inject<EndGameNextLevelButtonService> nextLevelButton;
    Inject<EndGameAccelerateService> accelerate;
    Inject<EndGameClosingPopupsService> closingPopups;
    Inject<EndGameExitService> exit;
    Inject<IEndGameLeaderboardSection> leaderboard;
    Inject<IEndGameStarMultiplierSection> multiplier;
    Inject<IEndGameMissionSection> missions;
    Inject<IEndGameBrainySection> brainy;
    Inject<menus::ICurrentMenuStateStream> menuStates;
    Inject<menus::IPopupController> popups;
    Inject<economy::ICurrenciesCurrentValueController> currencies;
    Inject<economy::ICurrencyUpdateStream> currencyUpdates;
    Inject<tessary::leaderboard::ILeaderboardScoreIncreasedStream> scoreReports;
};

}  // namespace tessary::endgame
