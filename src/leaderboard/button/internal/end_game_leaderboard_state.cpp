#include "leaderboard/button/internal/end_game_leaderboard_state.h"

#include <algorithm>

#include "platform/tasks/waits.h"

namespace tessary::leaderboard {
namespace {

constexpr double LeaderboardRequestTimeout = 10;

Task<bool> EndsInTime(Task<> request, CancellationToken token) {
    const CancellationTokenSource timeout(token);
    const int first = co_await WhenAny(std::move(request), Delay(LeaderboardRequestTimeout, timeout.Token()));
    token.ThrowIfCancellationRequested();
    co_return first == 0;
}

}  // namespace

Task<> EndGameLeaderboardCurrentStateService::UpdateLeaderboardInfo(CancellationToken token) {
    info.Period = co_await GetCurrentLeaderboardPeriod(token);
    info.LatestPendingResultSeasonId.reset();
    if (!info.Period) info.LatestPendingResultSeasonId = co_await GetLeaderboardPeriodResult(token);
}

Task<> EndGameLeaderboardCurrentStateService::UpdateRank(CancellationToken token) {
    const auto place = co_await status->SafeGetCurrentGroupUserInfoAsync(token);
    token.ThrowIfCancellationRequested();
    if (place.IsOk() && info.Period) info.Period->Rank = place.UnsafeUnwrap().Rank;
}

Task<std::optional<EndGameLeaderboardInfo::RunningPeriod>>
EndGameLeaderboardCurrentStateService::GetCurrentLeaderboardPeriod(CancellationToken token) {
    const CancellationTokenSource requests(token);
    const auto season = seasons->SafeGetCurrentSeasonInfoAsync(Individual, requests.Token());
    const auto place = status->SafeGetCurrentGroupUserInfoAsync(requests.Token());
    if (!co_await EndsInTime(WhenAll(season, place), token)) co_return std::nullopt;
    if (season.Result().IsErr() || place.Result().IsErr()) co_return std::nullopt;

    const auto period = season.Result().UnsafeUnwrap().CurrentPeriod;
    if (!period) co_return std::nullopt;
    co_return EndGameLeaderboardInfo::RunningPeriod{period->Id, clock->Now() + period->RemainingTime,
                                                    place.Result().UnsafeUnwrap().Rank};
}

Task<std::optional<int>> EndGameLeaderboardCurrentStateService::GetLeaderboardPeriodResult(CancellationToken token) {
    const CancellationTokenSource request(token);
    const auto standing = status->SafeGetCachedUserStatus(std::nullopt, false, request.Token());
    if (!co_await EndsInTime(standing, token) || standing.Result().IsErr()) co_return std::nullopt;

    const std::vector<int> seasonIds = standing.Result().UnsafeUnwrap().PendingResultSeasonIds;
    co_return seasonIds.empty() ? std::nullopt : std::optional(std::ranges::max(seasonIds));
}

}  // namespace tessary::leaderboard
