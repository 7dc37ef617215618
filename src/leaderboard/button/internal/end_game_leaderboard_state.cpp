/*
 * Keeps what the end-game button shows: the running period with its end and the player's rank, or
 * else the season whose result waits. UpdateLeaderboardInfo asks for the period and turns to the
 * results only when that fails, so it sets at most one of the two. Both questions pass through
 * EndsInTime, which limits the wait, so an update can take up to twice LeaderboardRequestTimeout.
 */
#include "leaderboard/button/internal/end_game_leaderboard_state.h"

#include <algorithm>

#include "platform/tasks/waits.h"

namespace tessary::leaderboard {
namespace {

constexpr double LeaderboardRequestTimeout = 10;

Task<bool> EndsInTime(Task<> request, CancellationToken token) {
    const CancellationTokenSource timeout(token);
    const int first = co_await WhenAny(std::move(request), Delay(LeaderboardRequestTimeout, timeout.Token()));
    // A cancelled caller gets an exception here; without the check, cancellation could be taken
    // for a timeout or an answer.
    token.ThrowIfCancellationRequested();
    co_return first == 0;
}

}  // namespace

Task<> EndGameLeaderboardCurrentStateService::UpdateLeaderboardInfo(CancellationToken token) {
    const PeriodAnswer period = co_await GetCurrentLeaderboardPeriod(token);
    // Cleared after the await, so the old info stays readable during the request.
    info = {};
    if (period.IsOk()) {
        const auto& [timeLeft, user, season] = period.UnsafeUnwrap();
        // The time left becomes a fixed end: 15 minutes left at 10:00 is stored as 10:15.
        // CurrentPeriod is set here, because an answer without one is turned into an error.
        info.Period = {season.CurrentPeriod->Id, clock->Now() + timeLeft, user.Rank};
        co_return;
    }

    const ResultAnswer result = co_await GetLeaderboardPeriodResult(token);
    // max needs a non-empty list, which an Ok answer guarantees. The highest season id counts as
    // the latest.
    if (result.IsOk())
        info.LatestPendingResultSeasonId = std::ranges::max(result.UnsafeUnwrap().UserStatus.PendingResultSeasonIds);
}

Task<bool> EndGameLeaderboardCurrentStateService::UpdateRank(CancellationToken token) {
    const auto place = co_await status->SafeGetCurrentGroupUserInfoAsync(token);
    token.ThrowIfCancellationRequested();
    if (place.IsOk() && info.Period) info.Period->Rank = place.UnsafeUnwrap().Rank;
    co_return place.IsOk();
}

auto EndGameLeaderboardCurrentStateService::GetCurrentLeaderboardPeriod(CancellationToken token) -> Task<PeriodAnswer> {
    using enum ingame::EndGameGetCurrentLeaderboardPeriodError;
    const CancellationTokenSource requests(token);
    const auto season = seasons->SafeGetCurrentSeasonInfoAsync(Individual, requests.Token());
    const auto place = status->SafeGetCurrentGroupUserInfoAsync(requests.Token());
    // Both calls were started before this wait, so they share one limit, and their results may be
    // read only after it succeeds.
    if (!co_await EndsInTime(WhenAll(season, place), token)) co_return PeriodAnswer::Err(Timeout);
    if (season.Result().IsErr() || place.Result().IsErr()) co_return PeriodAnswer::Err(NoRunningPeriod);

    const auto current = season.Result().UnsafeUnwrap();
    if (!current.CurrentPeriod) co_return PeriodAnswer::Err(NoRunningPeriod);
    co_return PeriodAnswer::Ok({current.CurrentPeriod->RemainingTime, place.Result().UnsafeUnwrap(), current});
}

auto EndGameLeaderboardCurrentStateService::GetLeaderboardPeriodResult(CancellationToken token) -> Task<ResultAnswer> {
    using enum ingame::EndGameGetLeaderboardPeriodResultError;
    const CancellationTokenSource request(token);
    const auto standing = status->SafeGetCachedUserStatus(std::nullopt, false, request.Token());
    if (!co_await EndsInTime(standing, token)) co_return ResultAnswer::Err(Timeout);
    if (standing.Result().IsErr() || standing.Result().UnsafeUnwrap().PendingResultSeasonIds.empty())
        co_return ResultAnswer::Err(NoResult);
    co_return ResultAnswer::Ok({standing.Result().UnsafeUnwrap()});
}

}  // namespace tessary::leaderboard
