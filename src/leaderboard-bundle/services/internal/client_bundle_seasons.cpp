/*
 * Answers which seasons and periods are running or come next, and how much time they have left.
 * Questions about current seasons meet in GetCurrentSeasonsInfoAsync, which keeps one list for
 * each kind of leaderboard and serves it with the times counted down until one of them runs out.
 * Next seasons and season details are asked of leaderboardService each time. The public methods go
 * through the eligibility test of the kind asked for, except the one for season details, which
 * needs only a login.
 */
#include <algorithm>
#include <cmath>

#include "leaderboard-bundle/services/internal/gates.h"

namespace tessary::leaderboard_bundle {
namespace {

/// The seasons of that kind, `elapsed` after they were fetched. Nothing once a season or a period has begun or ended.
std::optional<GetAllCurrentSeasonsInfoResult> CountedDown(GetAllCurrentSeasonsInfoResult fetched, LeaderboardType kind,
                                                          TimeSpan elapsed) {
    // Only whole seconds are taken off: 90.7 seconds after the fetch, a season that had 3600
    // seconds left shows 3510.
    const TimeSpan wholeSeconds = TimeSpan::FromSeconds(std::trunc(elapsed.TotalSeconds()));
    const auto runsOut = [&](TimeSpan& time) {
        // A time that reaches exactly zero has run out too: 90 seconds left at the fetch and 90
        // seconds passed make the list stale.
        if (time <= wholeSeconds) return true;
        time -= wholeSeconds;
        return false;
    };

    // Done first, so that a season of another kind can't make the list stale. `fetched` is this
    // function's own copy, so the cached list keeps its original times and each countdown starts
    // from the moment of the fetch.
    std::erase_if(fetched.CurrentSeasons, [&](const auto& current) { return current.Season.LeaderboardType != kind; });
    for (GetCurrentSeasonInfoResult& current : fetched.CurrentSeasons) {
        if (runsOut(current.Season.RemainingTime)) return std::nullopt;
        if (current.CurrentPeriod && runsOut(current.CurrentPeriod.Value.RemainingTime)) return std::nullopt;
        // Once the next period starts, both period entries are out of date, so this too calls for
        // a new fetch.
        if (current.NextPeriod && runsOut(current.NextPeriod.Value.TimeToStart)) return std::nullopt;
    }
    return fetched;
}

}  // namespace

const GetUserEligibilityFunc& ClientBundleService::EligibilityFor(LeaderboardType leaderboardType) const {
    switch (leaderboardType) {
        case LeaderboardType::Individual: return *getLeaderboardUserEligibilityFunc;
        case LeaderboardType::Team: return *getTeamUserEligibilityFunc;
    }
    throw std::out_of_range("leaderboardType");
}

auto ClientBundleService::GetCurrentSeasonsInfoAsync(LeaderboardType leaderboardType, CancellationToken token)
    -> Task<SeasonAnswer<GetAllCurrentSeasonsInfoResult>> {
    using Result = SeasonAnswer<GetAllCurrentSeasonsInfoResult>;
    // One flag serves both kinds, so their fetches don't overlap. A caller that waited here may
    // then find the list in the cache and send no request.
    co_await isGettingActiveSeasons.WaitUntilClear(token);
    // Kept in a local, so that the flag is held until the coroutine ends, whichever way it ends.
    const auto held = isGettingActiveSeasons.Hold();

    SeasonsCache& cache =
        leaderboardType == LeaderboardType::Team ? teamCurrentSeasonsInfoCache : individualCurrentSeasonsInfoCache;
    // A list that CountedDown rejects stays in the cache until an Ok reply below replaces it.
    if (const auto cached = cache.Seasons->Get()) {
        if (auto current = CountedDown(*cached, leaderboardType, clock->UtcNow() - cache.FetchedAt))
            co_return Result::Ok(std::move(*current));
    }

    const auto reply =
        co_await leaderboardService->GetActiveSeasonsAsync(lastGameId, leaderboardType, (*getFiltersFunc)(), token);
    // Failures return before the cache is set, so they aren't remembered and the next call asks
    // again.
    switch (reply.Status) {
        case backend::GetActiveSeasonStatus::Ok: break;
        case backend::GetActiveSeasonStatus::GameIdNotFound:
            co_return Failure<Result>(GetCurrentSeasonInfoError::GameIdNotFound);
        case backend::GetActiveSeasonStatus::NoActiveSeason:
            co_return Failure<Result>(GetCurrentSeasonInfoError::NoActiveSeason);
        default: throw UnknownValue("GetActiveSeasonStatus", reply.Status);
    }
    GetAllCurrentSeasonsInfoResult fetched;
    std::ranges::transform(reply.CurrentSeasons, std::back_inserter(fetched.CurrentSeasons),
                           GetCurrentSeasonInfoResult::From);
    // Stored as received, with every kind the backend sent. The filter runs when the list is read
    // back.
    cache.Seasons->Set(fetched);
    // The countdown begins when the reply is in, so the time the request took isn't taken off.
    cache.FetchedAt = clock->UtcNow();
    co_return Result::Ok(std::move(fetched));
}

auto ClientBundleService::SafeGetCurrentSeasonInfoAsync(LeaderboardType leaderboardType, CancellationToken token)
    -> Task<SeasonAnswer<GetCurrentSeasonInfoResult>> {
    return TryGetUserEligibilityAndThenAsync(EligibilityFor(leaderboardType), token,
                                             &ClientBundleService::GetCurrentSeasonInfo, leaderboardType);
}

auto ClientBundleService::GetCurrentSeasonInfo(LeaderboardType leaderboardType, CancellationToken token)
    -> Task<SeasonAnswer<GetCurrentSeasonInfoResult>> {
    using Result = SeasonAnswer<GetCurrentSeasonInfoResult>;
    const auto all = co_await GetCurrentSeasonsInfoAsync(leaderboardType, token);
    if (all.IsErr()) co_return Result::Err(all.UnsafeGetErr());
    for (const GetCurrentSeasonInfoResult& current : all.UnsafeUnwrap().CurrentSeasons) {
        // The first season of the kind counts as the current one, so the order of the list decides
        // between several.
        if (current.Season.LeaderboardType == leaderboardType) co_return Result::Ok(current);
    }
    co_return Failure<Result>(GetCurrentSeasonInfoError::NoActiveSeason);
}

auto ClientBundleService::GetCurrentSeasonIdsAsync(LeaderboardType leaderboardType, CancellationToken token)
    -> Task<SeasonAnswer<int>> {
    // Calls the private method, so no gate runs a second time.
    const auto current = co_await GetCurrentSeasonInfo(leaderboardType, token);
    co_return current.Map([](const GetCurrentSeasonInfoResult& info) { return info.Season.Id; });
}

auto ClientBundleService::SafeGetCurrentSeasonRemainingTimeAsync(LeaderboardType leaderboardType,
                                                                 CancellationToken token)
    -> Task<SeasonAnswer<TimeSpan>> {
    return TryGetUserEligibilityAndThenAsync(EligibilityFor(leaderboardType), token,
                                             &ClientBundleService::GetCurrentSeasonRemainingTime, leaderboardType);
}

auto ClientBundleService::GetCurrentSeasonRemainingTime(LeaderboardType leaderboardType, CancellationToken token)
    -> Task<SeasonAnswer<TimeSpan>> {
    const auto current = co_await SafeGetCurrentSeasonInfoAsync(leaderboardType, token);
    co_return current.Map([](const GetCurrentSeasonInfoResult& info) { return info.Season.RemainingTime; });
}

auto ClientBundleService::SafeGetCurrentPeriodRemainingTimeAsync(LeaderboardType leaderboardType,
                                                                 CancellationToken token)
    -> Task<SeasonAnswer<TimeSpan>> {
    return TryGetUserEligibilityAndThenAsync(EligibilityFor(leaderboardType), token,
                                             &ClientBundleService::GetCurrentPeriodRemainingTime, leaderboardType);
}

auto ClientBundleService::GetCurrentPeriodRemainingTime(LeaderboardType leaderboardType, CancellationToken token)
    -> Task<SeasonAnswer<TimeSpan>> {
    const auto current = co_await SafeGetCurrentSeasonInfoAsync(leaderboardType, token);
    // Has to come before Map, which reads the period without a test.
    if (current.IsOk() && !current.UnsafeUnwrap().CurrentPeriod)
        co_return Failure<SeasonAnswer<TimeSpan>>(GetCurrentSeasonInfoError::NoActivePeriod);
    co_return current.Map([](const GetCurrentSeasonInfoResult& info) { return info.CurrentPeriod->RemainingTime; });
}

auto ClientBundleService::SafeGetNextSeasonInfoAsync(LeaderboardType leaderboardType, CancellationToken token)
    -> Task<NextSeasonAnswer> {
    return TryGetUserEligibilityAndThenAsync(EligibilityFor(leaderboardType), token,
                                             &ClientBundleService::GetNextSeasonInfo, leaderboardType);
}

auto ClientBundleService::GetNextSeasonInfo(LeaderboardType leaderboardType, CancellationToken token)
    -> Task<NextSeasonAnswer> {
    using Status = backend::GetNextSeasonStatus;
    const auto reply =
        co_await leaderboardService->GetNextSeasonsAsync(lastGameId, leaderboardType, (*getFiltersFunc)(), token);
    if (reply.Status != Status::Ok && reply.Status != Status::NoNextSeason)
        throw UnknownValue("GetNextSeasonStatus", reply.Status);

    // The season is matched by kind, so a reply that names only seasons of the other kind also
    // ends as NoNextSeason.
    const auto next = std::ranges::find(reply.NextSeasons, leaderboardType, &backend::NextSeasonId::LeaderboardType);
    if (reply.Status == Status::NoNextSeason || next == reply.NextSeasons.end())
        co_return Failure<NextSeasonAnswer>(GetNextSeasonInfoError::NoNextSeason);

    // The first reply gives the id and the time to start. The details take a second request, whose
    // failure fails the whole answer.
    const auto details = co_await SafeGetSeasonInfoAsync(next->Id, token);
    if (details.IsErr()) throw std::runtime_error("Could not get next season info");
    co_return NextSeasonAnswer::Ok({details.UnsafeUnwrap(), next->TimeToStart});
}

auto ClientBundleService::SafeGetSeasonInfoAsync(int seasonId, CancellationToken token)
    -> Task<Answer<backend::GetSeasonResponse>> {
    return TrySafeLoginIfNeededAndThenAsync(token, &ClientBundleService::GetSeasonInfo, seasonId);
}

auto ClientBundleService::GetSeasonInfo(int seasonId, CancellationToken token)
    -> Task<Answer<backend::GetSeasonResponse>> {
    co_return Answer<backend::GetSeasonResponse>::Ok(
        co_await leaderboardService->GetSeasonAsync(lastGameId, seasonId, token));
}

}  // namespace tessary::leaderboard_bundle
