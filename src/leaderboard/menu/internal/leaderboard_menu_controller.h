/*
 * Runs the leaderboard menu from its opening to its exit, and emits the requests that lead on to
 * another menu, a level, a popup or the profile. The opening reduces the backend's answers to one
 * LeaderboardMenuState and fills the view for it. Failures travel through the opening steps as
 * exceptions, so a step that returns has succeeded. The waits member injects the exposer under the
 * same Id as this class, so both write to the same countdown texts.
 */
#pragma once

#include "framework/core/controller.h"
#include "leaderboard/internal/unless_back_key.h"
#include "leaderboard/menu/internal/leaderboard_menu_waits.h"
#include "leaderboard/profile/profile.h"
#include "leaderboard/result/internal/period_settlement.h"
#include "leaderboard/tutorials/leaderboard_tutorials.h"
#include "levels/catalogue/game_configuration.h"
#include "levels/user/user_save_data.h"
#include "menus/navigation/level_navigation.h"
#include "menus/navigation/menu_requests.h"

namespace tessary::leaderboard {

/// The life of the leaderboard menu. Whatever fails in it ends in a popup, and then the menu is left.
class LeaderboardMenuController final : public AbstractController,
                                        public Emits<menus::WantToDisplayMenu, menus::WantToPlayLevel,
                                                     menus::WantToShowPopup, WantToGoToProfileFromLeaderboardMenu> {
    void InitializeController() override;
    void ResetVisualState();

    Task<> Live(CancellationToken token);
    Task<> MenuLifeHandler(CancellationToken token);
    Task<> ShowErrorPopup(CancellationToken token) { return ShowPopup(menus::PopupType::LeaderboardError, token); }
    Task<> ShowNoNextSeasonPopup(CancellationToken token) {
        return ShowPopup(menus::PopupType::LeaderboardNoSeason, token);
    }
    Task<> ShowPopup(menus::PopupType kind, CancellationToken token);
    // The destination is read at the moment of the call, so it must be set before the menu is
    // left; until something sets it, quitting leads to the splash menu.
    void QuitMenu() const { Emit(menus::WantToDisplayMenu{menuDestination}); }
    void PlayNextLevel();

    // The opening throws its failures, and LeftWhileWaiting when the back key ends one of its waits for the backend.
    struct NoNextSeason : std::exception {};
    // Takes a callable instead of a running task, because the request has to start with the token
    // that UnlessBackKey hands over, not with the caller's. That lets the back key end the request
    // itself and not just the wait for it. The overlay stays tied to that same request through
    // BusyWhile.
    template <class Start>
    auto Busy(CancellationToken token, Start fetch) {
        return UnlessBackKey(backKey.Get(), std::move(token),
                             [this, fetch](CancellationToken fetching) { return busy->BusyWhile(fetch(fetching)); });
    }
    Task<> OpenMenu(CancellationToken token);
    Task<bool> IsThereAnActiveSeason(CancellationToken token);
    Task<LeaderboardMenuState> HandleActiveSeason(CancellationToken token);
    Task<> SetPrestigePointForCurrentSeason(CancellationToken token);
    Task<LeaderboardMenuState> GetMenuStateWithActiveSeason(CancellationToken token);
    // The season id matters for ScreenShotEndPeriod alone; the other states ignore it.
    Task<> SetMenuVisualState(LeaderboardMenuState state, int seasonId, CancellationToken token);
    Task<> SetScreenShotEndPeriod(int seasonId, CancellationToken token);
    Task<> SetRunningPeriod(CancellationToken token);
    Task<> SetNoActivePeriodState(CancellationToken token);
    // Throws NoNextSeason, a type of its own, so that this case can be told from the runtime
    // errors of the other steps.
    Task<> SetNoActiveSeasonState(CancellationToken token);
    Task<leaderboard_bundle::GetCurrentSeasonInfoResult> GetCurrentSeason(CancellationToken token);

    CancellationTokenSource life;
    menus::MenuType menuDestination = menus::MenuType::SplashMenu;
    Optional<levels::LevelPtr> lastCompletedLevel;
    LeaderboardMenuWaits waits;

    Inject<LeaderboardMenuExposer> view{LeaderboardMenuExposer::Id};
    Inject<PeriodSettlement> settlement;
    Inject<SeasonPrestige> prestige;
    Inject<LeaderboardTutorialService> tutorial;
    Inject<IProfileSetNameThenWelcomePackTutorialService> nameTutorial;
    Inject<TessaryLeaderboardStatusService> status;
    Inject<TessaryLeaderboardBundleConfiguration> seasons;
    Inject<leaderboard_bundle::IClientBundleUserService> user;
    Inject<leaderboard_bundle::IClientBundleIndividualLeaderboardUiService> list;
    Inject<menus::ICurrentMenuStateStream> menuStates;
    Inject<menus::IPopupController> popups;
    Inject<ui::ForegroundBusyController> busy;
    Inject<menus::IWantToBackStream> backKey;
    Inject<levels::IUserLastCompletedLevelStream> completedLevels;
    Inject<levels::IGameConfigurationReactiveProperty> catalogue;
    Inject<IClock> clock;
};

}  // namespace tessary::leaderboard
