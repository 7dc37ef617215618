/*
 * Waits for the first of six events, three from the player and three from the calendar, and
 * translates it into a MenuActions value. The calendar waits ask the backend how long is left,
 * restart the visible countdown from that answer and then sleep slightly past the moment. A
 * calendar wait whose event does not apply must never finish, since finishing means winning the
 * race.
 */
#include "leaderboard/menu/internal/leaderboard_menu_waits.h"

#include <array>

#include "platform/tasks/waits.h"

namespace tessary::leaderboard {
namespace {

// The backend gets a moment to close or open the period.
constexpr double SecondsAfterEnd = 2;
constexpr double SecondsAfterStart = 1;

}  // namespace

Task<MenuActions> LeaderboardMenuWaits::WaitForAction(CancellationToken token) {
    using enum MenuActions;
    // Matched to the waits below by position, so both lists must change together. If
    // WaitForPeriodToStart ends first, WhenAny gives 3 and actions[3] is ReOpenInternal.
    constexpr std::array actions{Quit,           OpenInGame,     ReOpenInternal,
                                 ReOpenInternal, ReOpenInternal, ClickOnLocalUserLeaderboardEntry};

    const CancellationTokenSource race(token);
    const CancellationToken wait = race.Token();
    std::vector<Task<>> waits{WaitForQuit(wait),          WaitForClickOnPlayButton(wait),
                              WaitForPeriodToEnd(wait),   WaitForPeriodToStart(wait),
                              WaitForSeasonToStart(wait), WaitForClickOnLeaderboardLocalUserEntry(wait)};
    co_return actions[co_await WhenAny(std::move(waits))];
}

Task<> LeaderboardMenuWaits::WaitForPeriodToEnd(CancellationToken token) {
    const auto remaining = co_await seasons->SafeGetCurrentPeriodRemainingTimeAsync(Individual, token);
    if (remaining.IsErr()) co_return co_await Never(token);

    view->CountDownToEnd(clock->Now() + remaining.UnsafeUnwrap());
    // With 90 seconds remaining, this ends after 92.
    co_await Delay(remaining.UnsafeUnwrap().TotalSeconds() + SecondsAfterEnd, token);
}

Task<> LeaderboardMenuWaits::WaitForPeriodToStart(CancellationToken token) {
    const auto current = co_await seasons->SafeGetCurrentSeasonInfoAsync(Individual, token);
    // Applies only between two periods of a season: a running period, no coming one or a failed
    // request all leave nothing to wait for.
    if (current.IsErr() || current.UnsafeUnwrap().CurrentPeriod || !current.UnsafeUnwrap().NextPeriod)
        co_return co_await Never(token);
    co_await CountDownToStart(current.UnsafeUnwrap().NextPeriod->TimeToStart, token);
}

Task<> LeaderboardMenuWaits::WaitForSeasonToStart(CancellationToken token) {
    if (!IsNoActiveSeason(co_await seasons->SafeGetCurrentSeasonInfoAsync(Individual, token)))
        co_return co_await Never(token);
    const auto next = co_await seasons->SafeGetCachedNextSeasonInfoAsync(Individual, false, token);
    // A start that already lies in the past is skipped; otherwise the delay would be over almost
    // at once and the menu would reopen again and again. Both sides of the comparison are UTC.
    if (next.IsErr() || next.UnsafeUnwrap().StartDate <= clock->UtcNow()) co_return co_await Never(token);
    co_await CountDownToStart(next.UnsafeUnwrap().StartDate - clock->UtcNow(), token);
}

Task<> LeaderboardMenuWaits::CountDownToStart(TimeSpan timeToStart, CancellationToken token) {
    // The view counts in local time, so the span is added to Now and not to UtcNow.
    view->CountDownToStart(clock->Now() + timeToStart);
    return Delay(timeToStart.TotalSeconds() + SecondsAfterStart, token);
}

}  // namespace tessary::leaderboard
