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
    constexpr std::array actions{Quit, OpenInGame, ReOpenInternal, ReOpenInternal, ClickOnLocalUserLeaderboardEntry};

    const CancellationTokenSource race(token);
    const CancellationToken wait = race.Token();
    co_return actions[co_await WhenAny(
        std::vector<Task<>>{exit.OnBack().FirstAsync(wait), playButton->OnClickAsync(wait), WaitForPeriodToEnd(wait),
                            WaitForPeriodOrSeasonToStart(wait), ownRowTapped->FirstAsync(wait)})];
}

Task<> LeaderboardMenuWaits::WaitForPeriodToEnd(CancellationToken token) {
    const auto remaining = co_await seasons->SafeGetCurrentPeriodRemainingTimeAsync(Individual, token);
    if (remaining.IsErr()) co_await Never(token);

    view->CountDownToEnd(clock->Now() + remaining.UnsafeUnwrap());
    co_await Delay(remaining.UnsafeUnwrap().TotalSeconds() + SecondsAfterEnd, token);
}

Task<> LeaderboardMenuWaits::WaitForPeriodOrSeasonToStart(CancellationToken token) {
    const std::optional<TimeSpan> timeToStart = co_await GetTimeToNextStart(token);
    if (!timeToStart) co_await Never(token);

    view->CountDownToStart(clock->Now() + *timeToStart);
    co_await Delay(timeToStart->TotalSeconds() + SecondsAfterStart, token);
}

Task<std::optional<TimeSpan>> LeaderboardMenuWaits::GetTimeToNextStart(CancellationToken token) {
    const auto current = co_await seasons->SafeGetCurrentSeasonInfoAsync(Individual, token);
    if (current.IsOk()) {
        const auto& info = current.UnsafeUnwrap();
        if (!info.CurrentPeriod && info.NextPeriod) co_return info.NextPeriod->TimeToStart;
    } else if (current.UnsafeGetErr().Error == leaderboard_bundle::GetCurrentSeasonInfoError::NoActiveSeason) {
        const auto next = co_await seasons->SafeGetCachedNextSeasonInfoAsync(Individual, false, token);
        if (next.IsOk() && next.UnsafeUnwrap().StartDate > clock->UtcNow())
            co_return next.UnsafeUnwrap().StartDate - clock->UtcNow();
    }
    co_return std::nullopt;
}

}  // namespace tessary::leaderboard
