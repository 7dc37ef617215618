/*
 * Declares the race that decides what the resting menu does next. WaitForAction starts every wait
 * below and returns the action of the first to finish, so it reports one event per call and has to
 * be called again for the next.
 */
#pragma once

#include "leaderboard/menu/internal/leaderboard_menu_exposer.h"
#include "leaderboard/menu/internal/leaderboard_rows.h"
#include "leaderboard/services/leaderboard_bundle_configuration.h"
#include "menus/navigation/menu_exit.h"

namespace tessary::leaderboard {

// These values are not the positions of the waits in the race; WaitForAction maps one to the
// other.
enum class MenuActions { Quit = 0, ReOpenInternal = 1, OpenInGame = 2, ClickOnLocalUserLeaderboardEntry = 3 };

/// What can happen while the leaderboard menu is at rest: the player acts, or the calendar moves on.
class LeaderboardMenuWaits {
public:
    Task<MenuActions> WaitForAction(CancellationToken token);

private:
    Task<> WaitForQuit(CancellationToken token) const { return exit.OnBack().FirstAsync(token); }
    Task<> WaitForClickOnPlayButton(CancellationToken token) const {
        return userHasNotPlayedThisPeriodPlayButton->OnClickAsync(token);
    }
    Task<> WaitForClickOnLeaderboardLocalUserEntry(CancellationToken token) const {
        return ownRowTapped->FirstAsync(token);
    }

    // Each waits for ever when its event cannot come.
    Task<> WaitForPeriodToEnd(CancellationToken token);
    Task<> WaitForPeriodToStart(CancellationToken token);
    Task<> WaitForSeasonToStart(CancellationToken token);

    // Shared by the waits for a period and for a season, which differ only in how they find the
    // time left.
    Task<> CountDownToStart(TimeSpan timeToStart, CancellationToken token);

    menus::MenuExit exit{menus::MenuType::LeaderboardMenu, "LeaderboardMenu/QuitButton"};
    Inject<ui::IButton> userHasNotPlayedThisPeriodPlayButton{"LeaderboardMenu/PlayButton"};
    Inject<IObservable<LocalUserClickedRankedItemModel>> ownRowTapped;
    // The same exposer the controller fills, so a calendar wait replaces the countdown set during
    // the opening.
    Inject<LeaderboardMenuExposer> view{LeaderboardMenuExposer::Id};
    Inject<TessaryLeaderboardBundleConfiguration> seasons;
    Inject<IClock> clock;
};

}  // namespace tessary::leaderboard
