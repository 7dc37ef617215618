/*
 * Carries out the opening of the menu: user id, opening animation, name tutorial, result of an
 * ended period, then the state to show. Each step awaits the one before, and an exception from any
 * of them leaves the remaining steps undone. Most requests run under the busy overlay through
 * Busy, whereas the ranking requests use the spinner of the view, which leaves the rest of the
 * menu usable.
 */
#include "leaderboard/internal/value_or_throw.h"
#include "leaderboard/menu/internal/leaderboard_menu_controller.h"

namespace tessary::leaderboard {

using enum LeaderboardMenuState;

// Fetches the user id before the animation, so a failure there ends the opening before anything
// has played. The id is needed later to settle the result of an ended period.
Task<> LeaderboardMenuController::OpenMenu(CancellationToken token) {
    const std::string userId = ValueOrThrow(
        co_await Busy(token, [this](CancellationToken fetching) { return user->SafeGetUserIdAsync(fetching); }));
    co_await view->EnableLeaderboardPlayable.PlayAsync(token);

    if (!nameTutorial->TutorialAlreadyShown()) {
        const auto named = co_await nameTutorial->ShowSetNamePopupThenReward(token);
        // The tutorial hands back a result, so cancellation is checked separately here; without it
        // a menu that is already being left could still show the error popup. A failed tutorial is
        // reported, but the opening goes on.
        token.ThrowIfCancellationRequested();
        if (named.IsErr()) co_await ShowErrorPopup(token);
    }

    // This initial value stands only if the settlement returns a season. Otherwise the line below
    // replaces it, and the current season is not asked for at all when there is a result to show.
    LeaderboardMenuState state = ScreenShotEndPeriod;
    const std::optional<int> rewardedSeason = co_await settlement->HandleResult(userId, token);
    if (!rewardedSeason)
        state = co_await IsThereAnActiveSeason(token) ? co_await HandleActiveSeason(token) : NoActiveSeason;
    // The fallback of 0 is never used as a season id: it occurs only without a rewarded season,
    // and then the state is not ScreenShotEndPeriod.
    co_await SetMenuVisualState(state, rewardedSeason.value_or(0), token);
    // Comes last, so an opening that threw does not count as shown.
    tutorial->SetLeaderboardShown(true);
}

Task<bool> LeaderboardMenuController::IsThereAnActiveSeason(CancellationToken token) {
    const auto current = co_await Busy(token, [this](CancellationToken fetching) {
        return seasons->SafeGetCurrentSeasonInfoAsync(Individual, fetching);
    });
    // Must come before ValueOrThrow: the lack of a season is an ordinary answer here, while every
    // other error has to throw.
    if (IsNoActiveSeason(current)) co_return false;
    ValueOrThrow(current);
    co_return true;
}

Task<LeaderboardMenuState> LeaderboardMenuController::HandleActiveSeason(CancellationToken token) {
    co_await SetPrestigePointForCurrentSeason(token);
    co_return co_await GetMenuStateWithActiveSeason(token);
}

Task<> LeaderboardMenuController::SetPrestigePointForCurrentSeason(CancellationToken token) {
    // Asks for the season again, because IsThereAnActiveSeason passes on only a yes or no. If the
    // season ends between the two requests, this one throws.
    const leaderboard_bundle::SeasonInfo season =
        ValueOrThrow(co_await Busy(token, [this](CancellationToken fetching) {
            return seasons->SafeGetCurrentSeasonInfoAsync(Individual, fetching);
        })).Season;
    co_await prestige->InitLeaderboardPrestigePointResult(season.Id, season.StartDate, season.EndDate, token);
}

Task<LeaderboardMenuState> LeaderboardMenuController::GetMenuStateWithActiveSeason(CancellationToken token) {
    using GroupError = leaderboard_bundle::PrepareToShowCurrentGroupRankedListError;

    // Preparing the list also tells the state: success means a running period in which the user
    // has a group. Two of the errors are ordinary states of the menu, and the rest end the
    // opening.
    const auto listed = co_await UnlessBackKey(backKey.Get(), token, [this](CancellationToken fetching) {
        return view->Loading(list->SafePrepareToShowCurrentGroupRankedListAsync(fetching));
    });
    if (listed.IsOk()) co_return RunningPeriod;
    switch (listed.UnsafeGetErr().Error) {
        case GroupError::UserHasNotPlayedThisPeriod: co_return UserHasNotPlayedThisPeriod;
        case GroupError::NoActivePeriod: co_return NoActivePeriod;
        default: throw std::runtime_error(Format("Unexpected error on menuInit, {0}", listed.UnsafeGetErr()));
    }
}

// Fills in the texts first and switches the phase last, so a setter that throws leaves the phase
// as it was. A user who has not played yet gets the same countdown to the end of the period as one
// who has; only the phase differs.
Task<> LeaderboardMenuController::SetMenuVisualState(LeaderboardMenuState state, int seasonId,
                                                     CancellationToken token) {
    switch (state) {
        case ScreenShotEndPeriod: co_await SetScreenShotEndPeriod(seasonId, token); break;
        case UserHasNotPlayedThisPeriod:
        case RunningPeriod: co_await SetRunningPeriod(token); break;
        case NoActivePeriod: co_await SetNoActivePeriodState(token); break;
        case NoActiveSeason: co_await SetNoActiveSeasonState(token); break;
    }
    view->Show(state);
}

Task<> LeaderboardMenuController::SetScreenShotEndPeriod(int seasonId, CancellationToken token) {
    // The returned value is dropped here; the call matters because it has to succeed before the
    // menu claims to show a final ranking.
    ValueOrThrow(co_await UnlessBackKey(backKey.Get(), token, [this, seasonId](CancellationToken fetching) {
        return view->Loading(status->SafeGetLastPeriodResultAsync(seasonId, fetching));
    }));
    view->ShowPeriodHasEnded();
}

Task<> LeaderboardMenuController::SetRunningPeriod(CancellationToken token) {
    const auto period = (co_await GetCurrentSeason(token)).CurrentPeriod;
    // The state was chosen from an earlier answer, so the period may have ended since then.
    if (!period) throw std::runtime_error("The period ended while the menu opened");
    view->CountDownToEnd(period->EndDate.ToLocalTime());
}

Task<> LeaderboardMenuController::SetNoActivePeriodState(CancellationToken token) {
    const auto period = (co_await GetCurrentSeason(token)).NextPeriod;
    if (!period) throw std::runtime_error("The season has neither a running nor a coming period");
    // TimeToStart is a span, so it is added to the local time the view expects. At 14:00 local
    // time with two hours to go, the countdown aims at 16:00.
    view->CountDownToStart(clock->Now() + period->TimeToStart);
}

Task<> LeaderboardMenuController::SetNoActiveSeasonState(CancellationToken token) {
    const auto answer = co_await Busy(token, [this](CancellationToken fetching) {
        return seasons->SafeGetCachedNextSeasonInfoAsync(Individual, false, fetching);
    });
    // This one error gets its own exception; ValueOrThrow below deals with the others.
    if (answer.IsErr() && answer.UnsafeGetErr().Error == leaderboard_bundle::GetNextSeasonInfoError::NoNextSeason)
        throw NoNextSeason();

    const leaderboard_bundle::NextSeason next = ValueOrThrow(answer);
    // With no season running, the prestige points are set up for the coming one, using its id and
    // dates.
    co_await prestige->InitLeaderboardPrestigePointResult(next.Id, next.StartDate, next.EndDate, token);
    view->CountDownToStart(next.StartDate.ToLocalTime());
}

Task<leaderboard_bundle::GetCurrentSeasonInfoResult> LeaderboardMenuController::GetCurrentSeason(
    CancellationToken token) {
    // Uses neither the overlay nor the back key, so only the caller's token can end this request
    // early.
    co_return ValueOrThrow(co_await seasons->SafeGetCurrentSeasonInfoAsync(Individual, token));
}

}  // namespace tessary::leaderboard
