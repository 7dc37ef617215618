/*
 * Puts a time-limited copy of the player's status in front of the leaderboard bundle, whose
 * interface it also implements. A cached read compares the clock with a stored expiry time, and a
 * forced read passes over that comparison. Dropping the cache moves the expiry alone, so the next
 * read finds the copy too old.
 */
#pragma once

#include "backend/http/busy_flag.h"
#include "leaderboard-bundle/services/client_bundle.h"
#include "platform/container/inject.h"
#include "platform/time/clock.h"

namespace tessary::leaderboard {

/// The player's standing. Many screens ask for the status, so one answer serves them all for half a minute.
class TessaryLeaderboardStatusService final : public leaderboard_bundle::IClientBundleIndividualLeaderboardService {
public:
    template <class T, class TError = leaderboard_bundle::GenericError>
    using Answer = leaderboard_bundle::BundleResult<T, TError>;

    Task<Answer<backend::GetUserStatusResponse>> SafeGetCachedUserStatus(std::optional<int> seasonId, bool forceUpdate,
                                                                         CancellationToken token);
    // The minimum date lies at or before whatever the clock can say, so the next ShouldUpdateCache
    // returns true. The old response stays in its field.
    void InvalidateCache() { userPendingResultAvailableTime = DateTime::MinValue(); }

    Task<Answer<backend::AddScoreResponse>> SafeIncreaseScoreAsync(double scoreIncreaseAmount,
                                                                   CancellationToken token) override;
    /// Logs a complaint: use `SafeGetCachedUserStatus`.
    Task<Answer<backend::GetUserStatusResponse>> SafeGetUserStatusAsync(std::optional<int> seasonId,
                                                                        CancellationToken token) override;
    Task<Answer<backend::GetLastPeriodResultResponse>> SafeGetLastPeriodResultAsync(int seasonId,
                                                                                    CancellationToken token) override;
    Task<leaderboard_bundle::BundleOutcome<leaderboard_bundle::SetResultDisplayedError>> SafeSetResultDisplayedAsync(
        int seasonId, CancellationToken token) override;
    Task<Answer<leaderboard_bundle::CurrentGroupUserInfo, leaderboard_bundle::GetCurrentGroupUserInfoError>>
    SafeGetCurrentGroupUserInfoAsync(CancellationToken token) override;

private:
    bool ShouldUpdateCache(bool forceUpdate) const {
        // The limit is inclusive: a status good until 12:00:30 is already refreshed at 12:00:30
        // sharp.
        return forceUpdate || clock->Now() >= userPendingResultAvailableTime;
    }

    backend::GetUserStatusResponse response;
    // The moment from which the response is too old, not the moment it was fetched.
    DateTime userPendingResultAvailableTime;
    backend::BusyFlag isUpdatingCache;

    Inject<leaderboard_bundle::IClientBundleIndividualLeaderboardService> bundle;
    Inject<IClock> clock;
};

}  // namespace tessary::leaderboard
