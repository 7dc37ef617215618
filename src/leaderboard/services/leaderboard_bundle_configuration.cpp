/*
 * Answers questions about the next season from memory until that season starts. The busy flag
 * makes callers take turns, so those who arrive during a request wait and then look at the cache
 * it has filled.
 */
#include "leaderboard/services/leaderboard_bundle_configuration.h"

#include "leaderboard/services/leaderboard_log.h"

namespace tessary::leaderboard {

auto TessaryLeaderboardBundleConfiguration::SafeGetCachedNextSeasonInfoAsync(backend::LeaderboardType leaderboardType,
                                                                             bool forceUpdate, CancellationToken token)
    -> Task<NextSeasonAnswer> {
    co_await isUpdatingNextSeasonCache.WaitUntilClear(token);
    // A season starting at 12:00 UTC is served from memory at 11:59 and asked for again at 12:00.
    if (!forceUpdate && nextSeasonCache && clock->UtcNow() < nextSeasonCache->StartDate)
        co_return NextSeasonAnswer::Ok(*nextSeasonCache);

    // Held until the coroutine ends, on an error or a cancellation too, so waiting callers are
    // released in each case.
    const auto held = isUpdatingNextSeasonCache.Hold();
    const auto next = co_await bundle->SafeGetNextSeasonInfoAsync(leaderboardType, token);
    // A failed request leaves the remembered season in place, though this caller gets the error.
    if (next.IsOk()) nextSeasonCache = next.UnsafeUnwrap();
    co_return next;
}

auto TessaryLeaderboardBundleConfiguration::SafeGetNextSeasonInfoAsync(backend::LeaderboardType leaderboardType,
                                                                       CancellationToken token)
    -> Task<NextSeasonAnswer> {
    // The complaint does not stop the call: the bundle is asked either way, and the answer is not
    // remembered.
    if (!isUpdatingNextSeasonCache.IsSet()) {
        StaticLeaderboardLog::LogException(
            "Trying to call Tessary: SafeGetNextSeasonInfoAsync used SafeGetCachedNextSeasonInfoAsync forceUpdate = "
            "true instead");
    }
    return bundle->SafeGetNextSeasonInfoAsync(leaderboardType, token);
}

}  // namespace tessary::leaderboard
