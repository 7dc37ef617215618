/*
 * Puts a short-lived cache in front of the bundle's user status and hands the other requests on.
 * Reads through the cache take turns behind a busy flag, so one request can serve several waiting
 * callers. The two calls that change the player's state on the server, adding score and marking a
 * result as displayed, invalidate the cache before they are sent.
 */
#include "leaderboard/services/leaderboard_status_service.h"

#include "leaderboard/services/leaderboard_log.h"

namespace tessary::leaderboard {

using namespace leaderboard_bundle;
using backend::GetUserStatusResponse;

namespace {

constexpr int UserPendingResultAvailableTimeSeconds = 30;

}  // namespace

auto TessaryLeaderboardStatusService::SafeGetCachedUserStatus(std::optional<int> seasonId, bool forceUpdate,
                                                              CancellationToken token)
    -> Task<Answer<GetUserStatusResponse>> {
    // Waiting comes before the check, so a caller held up by another's request sees the fresh
    // response instead of sending its own. A forced update waits as well.
    co_await isUpdatingCache.WaitUntilClear(token);
    if (!ShouldUpdateCache(forceUpdate)) co_return Answer<GetUserStatusResponse>::Ok(response);

    const auto held = isUpdatingCache.Hold();
    const auto status = co_await bundle->SafeGetUserStatusAsync(seasonId, token);
    // On failure the earlier response and its time stay as they were, and the caller receives the
    // error.
    if (status.IsOk()) {
        // Counted from the arrival of the answer, not from the request: an answer at 12:00:00 sets
        // 12:00:30.
        userPendingResultAvailableTime = clock->Now().AddSeconds(UserPendingResultAvailableTimeSeconds);
        response = status.UnsafeUnwrap();
    }
    co_return status;
}

auto TessaryLeaderboardStatusService::SafeIncreaseScoreAsync(double scoreIncreaseAmount, CancellationToken token)
    -> Task<Answer<backend::AddScoreResponse>> {
    // Done whether or not the post succeeds, since a post that seems to fail may still have
    // reached the server.
    InvalidateCache();
    return bundle->SafeIncreaseScoreAsync(scoreIncreaseAmount, token);
}

auto TessaryLeaderboardStatusService::SafeGetUserStatusAsync(std::optional<int> seasonId, CancellationToken token)
    -> Task<Answer<GetUserStatusResponse>> {
    // Complains when no cached read is in progress, but still asks the bundle. The answer does not
    // enter the cache.
    if (!isUpdatingCache.IsSet()) {
        StaticLeaderboardLog::LogException(
            "SafeGetUserStatusAsync called without cache check Should use SafeGetCachedUserStatus instead (with "
            "forceUpdate = true)");
    }
    return bundle->SafeGetUserStatusAsync(seasonId, token);
}

auto TessaryLeaderboardStatusService::SafeGetLastPeriodResultAsync(int seasonId, CancellationToken token)
    -> Task<Answer<backend::GetLastPeriodResultResponse>> {
    return bundle->SafeGetLastPeriodResultAsync(seasonId, token);
}

auto TessaryLeaderboardStatusService::SafeSetResultDisplayedAsync(int seasonId, CancellationToken token)
    -> Task<BundleOutcome<SetResultDisplayedError>> {
    // The remembered status may still speak of a waiting result, which this call is about to
    // settle.
    InvalidateCache();
    return bundle->SafeSetResultDisplayedAsync(seasonId, token);
}

auto TessaryLeaderboardStatusService::SafeGetCurrentGroupUserInfoAsync(CancellationToken token)
    -> Task<Answer<CurrentGroupUserInfo, GetCurrentGroupUserInfoError>> {
    return bundle->SafeGetCurrentGroupUserInfoAsync(token);
}

}  // namespace tessary::leaderboard
