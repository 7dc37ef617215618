/*
 * Stands in front of the bundle's configuration service and adds a cache for the next season. The
 * other queries are handed on unchanged, so each call asks the bundle again. Code that wants the
 * cache must use this type, because the cached query is not part of the bundle's interface.
 */
#pragma once

#include "backend/http/busy_flag.h"
#include "leaderboard-bundle/services/client_bundle.h"
#include "platform/container/inject.h"
#include "platform/time/clock.h"

namespace tessary::leaderboard {

/// The only league that the game plays.
inline constexpr auto Individual = backend::LeaderboardType::Individual;

/// An error of the season query that is no failure.
template <class T>
bool IsNoActiveSeason(
    const leaderboard_bundle::BundleResult<T, leaderboard_bundle::GetCurrentSeasonInfoError>& answer) {
    // The order matters: the error may be read only once the answer is known to be one. A running
    // season and a failed request both give false, so a caller still has to check for those.
    return answer.IsErr() &&
           answer.UnsafeGetErr().Error == leaderboard_bundle::GetCurrentSeasonInfoError::NoActiveSeason;
}

/// The calendar of seasons and periods. The next season is remembered until it starts.
class TessaryLeaderboardBundleConfiguration final : public leaderboard_bundle::IClientBundleConfigurationService {
public:
    // Queries about the running season share one error type, which is what lets `IsNoActiveSeason`
    // accept the answer of each of them.
    template <class T>
    using SeasonAnswer = leaderboard_bundle::BundleResult<T, leaderboard_bundle::GetCurrentSeasonInfoError>;
    using NextSeasonAnswer =
        leaderboard_bundle::BundleResult<leaderboard_bundle::NextSeason, leaderboard_bundle::GetNextSeasonInfoError>;

    /// The `TimeToStart` of a remembered season is stale: go by its `StartDate`.
    Task<NextSeasonAnswer> SafeGetCachedNextSeasonInfoAsync(backend::LeaderboardType leaderboardType, bool forceUpdate,
                                                            CancellationToken token);

    Task<SeasonAnswer<leaderboard_bundle::GetCurrentSeasonInfoResult>> SafeGetCurrentSeasonInfoAsync(
        backend::LeaderboardType leaderboardType, CancellationToken token) override {
        return bundle->SafeGetCurrentSeasonInfoAsync(leaderboardType, token);
    }
    // Not remembered, because a remaining time is out of date as soon as it is stored.
    Task<SeasonAnswer<TimeSpan>> SafeGetCurrentSeasonRemainingTimeAsync(backend::LeaderboardType leaderboardType,
                                                                        CancellationToken token) override {
        return bundle->SafeGetCurrentSeasonRemainingTimeAsync(leaderboardType, token);
    }
    Task<SeasonAnswer<TimeSpan>> SafeGetCurrentPeriodRemainingTimeAsync(backend::LeaderboardType leaderboardType,
                                                                        CancellationToken token) override {
        return bundle->SafeGetCurrentPeriodRemainingTimeAsync(leaderboardType, token);
    }
    /// Logs a complaint: use `SafeGetCachedNextSeasonInfoAsync`.
    Task<NextSeasonAnswer> SafeGetNextSeasonInfoAsync(backend::LeaderboardType leaderboardType,
                                                      CancellationToken token) override;
    // Looks a season up by its id, so unlike the queries above it is not tied to the one now
    // running.
    Task<leaderboard_bundle::BundleResult<backend::GetSeasonResponse, leaderboard_bundle::GenericError>>
    SafeGetSeasonInfoAsync(int seasonId, CancellationToken token) override {
        return bundle->SafeGetSeasonInfoAsync(seasonId, token);
    }

private:
    // Empty until the first successful request. Later successes replace it; it is never cleared,
    // and its start date decides whether it still counts.
    std::optional<leaderboard_bundle::NextSeason> nextSeasonCache;
    // Set while a next-season request of the cached query is under way.
    // `SafeGetNextSeasonInfoAsync` also looks at it to decide whether to complain.
    backend::BusyFlag isUpdatingNextSeasonCache;

    Inject<leaderboard_bundle::IClientBundleConfigurationService> bundle;
    // Read in UTC for the comparison with the season's start date.
    Inject<IClock> clock;
};

}  // namespace tessary::leaderboard
