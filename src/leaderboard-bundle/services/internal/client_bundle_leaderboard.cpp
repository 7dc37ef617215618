/*
 * Adds to the player's score in the individual seasons, reads status, results and the standing in
 * the group, and marks a result as displayed. Each public method only hands its private partner to
 * the gate for individual leaderboards. The partners use the game id and user id that the login
 * stored in the service, so they count on the gate having run first. Errors that the result type
 * can name come back as values, and anything else is thrown.
 */
#include <algorithm>

#include "leaderboard-bundle/services/internal/gates.h"

namespace tessary::leaderboard_bundle {
namespace {

using backend::AddScoreResponse;
using backend::GetLastPeriodResultResponse;
using backend::GetUserStatusResponse;
using SeasonError = ClientBundleError<GetCurrentSeasonInfoError>;

constexpr auto Individual = LeaderboardType::Individual;

/// For an operation with no errors of its own: only those of a gate keep their number.
template <class TResult>
TResult PassOnOrThrow(const SeasonError& error, std::string_view what) {
    // The result's error type has no value for errors such as NoActiveSeason, so they leave as an
    // exception whose text holds `what` and the error.
    if (IsGateError(error)) return PassOn<TResult>(error);
    throw std::runtime_error(Format("{0}, {1}", what, error));
}

// NewGroup counts as an updated score just as Ok does. After another status IncreaseScore throws.
bool WasCounted(const AddScoreResponse& reply) {
    return reply.ScoreStatus == backend::SetScoreStatus::Ok || reply.ScoreStatus == backend::SetScoreStatus::NewGroup;
}

}  // namespace

auto ClientBundleService::SafeIncreaseScoreAsync(double scoreIncreaseAmount, CancellationToken token)
    -> Task<Answer<AddScoreResponse>> {
    return TryGetLeaderboardUserEligibilityAndThenTrySafeLoginIfNeededAndThenAsync(
        token, &ClientBundleService::IncreaseScore, scoreIncreaseAmount);
}

// Sends the amount to every running individual season in one request but answers for the current
// one alone. With individual seasons 7 and 9 running, in that order, the request names both and
// the reply for 7 decides the outcome.
auto ClientBundleService::IncreaseScore(double amount, CancellationToken token) -> Task<Answer<AddScoreResponse>> {
    using Result = Answer<AddScoreResponse>;
    const auto all = co_await GetCurrentSeasonsInfoAsync(Individual, token);
    if (all.IsErr()) co_return PassOnOrThrow<Result>(all.UnsafeGetErr(), "Could not get all seasons");
    const auto current = co_await SafeGetCurrentSeasonInfoAsync(Individual, token);
    if (current.IsErr())
        co_return PassOnOrThrow<Result>(current.UnsafeGetErr(), "Could not get current individual season");
    // Checked before the request, so that no score is sent while the current season has no running
    // period.
    if (!current.UnsafeUnwrap().CurrentPeriod)
        throw std::runtime_error("The current individual season has no running period");

    std::vector<int> seasonIds;
    for (const GetCurrentSeasonInfoResult& running : all.UnsafeUnwrap().CurrentSeasons) {
        // A list fresh from the backend is passed on as it came, and only a cached one has been
        // narrowed to one kind, so the kind is tested here.
        if (running.Season.LeaderboardType == Individual) seasonIds.push_back(running.Season.Id);
    }
    const auto replies = co_await leaderboardService->AddScoreAsync(lastGameId, seasonIds, amount, token);

    const int currentId = current.UnsafeUnwrap().Season.Id;
    const auto reply = replies.find(currentId);
    // A season missing from the replies is treated like a refused score. The test for the end has
    // to come first, since the iterator can't be read there.
    if (reply == replies.end() || !WasCounted(reply->second))
        throw std::runtime_error(Format("Score was not updated for individual season {0}", currentId));
    co_return Result::Ok(reply->second);
}

auto ClientBundleService::SafeGetUserStatusAsync(std::optional<int> seasonId, CancellationToken token)
    -> Task<Answer<GetUserStatusResponse>> {
    return TryGetLeaderboardUserEligibilityAndThenTrySafeLoginIfNeededAndThenAsync(
        token, &ClientBundleService::GetUserStatus, seasonId);
}

auto ClientBundleService::GetUserStatus(std::optional<int> seasonId, CancellationToken token)
    -> Task<Answer<GetUserStatusResponse>> {
    if (!seasonId) {
        // While no season runs the status is still asked for, because a finished one may hold a result.
        const auto current = co_await GetCurrentSeasonIdsAsync(Individual, token);
        // Of the errors returned, only GameIdNotFound stops the call. After another one, such as
        // NoActiveSeason, `seasonId` stays empty and the backend gets the request without a
        // season.
        if (current.IsOk()) {
            seasonId = current.UnsafeUnwrap();
        } else if (current.UnsafeGetErr().Error == GetCurrentSeasonInfoError::GameIdNotFound) {
            throw std::runtime_error(Format("Game id not found, {0}", current.UnsafeGetErr()));
        }
    }
    co_return Answer<GetUserStatusResponse>::Ok(
        co_await leaderboardService->GetUserStatusAsync(lastGameId, seasonId, token));
}

auto ClientBundleService::SafeGetLastPeriodResultAsync(int seasonId, CancellationToken token)
    -> Task<Answer<GetLastPeriodResultResponse>> {
    return TryGetLeaderboardUserEligibilityAndThenTrySafeLoginIfNeededAndThenAsync(
        token, &ClientBundleService::GetLastPeriodResult, seasonId);
}

auto ClientBundleService::GetLastPeriodResult(int seasonId, CancellationToken token)
    -> Task<Answer<GetLastPeriodResultResponse>> {
    co_return Answer<GetLastPeriodResultResponse>::Ok(
        co_await leaderboardService->GetLastPeriodResultAsync(lastGameId, seasonId, token));
}

auto ClientBundleService::SafeSetResultDisplayedAsync(int seasonId, CancellationToken token) -> Task<MarkOutcome> {
    return TryGetLeaderboardUserEligibilityAndThenTrySafeLoginIfNeededAndThenAsync(
        token, &ClientBundleService::SetResultDisplayed, seasonId);
}

auto ClientBundleService::SetResultDisplayed(int seasonId, CancellationToken token) -> Task<MarkOutcome> {
    using Status = backend::PeriodResultMarkStatus;
    const auto reply = co_await leaderboardService->SetResultDisplayedAsync(lastGameId, seasonId, token);
    // Only Ok is a success: a result that was marked before comes back as the failure
    // AlreadyMarked.
    switch (reply.Status) {
        case Status::Ok: co_return MarkOutcome::Ok();
        case Status::AlreadyMarked: co_return Failure<MarkOutcome>(SetResultDisplayedError::AlreadyMarked);
        case Status::NoResultToMark: co_return Failure<MarkOutcome>(SetResultDisplayedError::NoResultToMark);
        case Status::Error: co_return Failure<MarkOutcome>(SetResultDisplayedError::Error);
    }
    throw UnknownValue("PeriodResultMarkStatus", reply.Status);
}

auto ClientBundleService::SafeGetCurrentGroupUserInfoAsync(CancellationToken token) -> Task<GroupAnswer> {
    return TryGetLeaderboardUserEligibilityAndThenTrySafeLoginIfNeededAndThenAsync(
        token, &ClientBundleService::GetCurrentGroupUserInfo);
}

auto ClientBundleService::GetCurrentGroupUserInfo(CancellationToken token) -> Task<GroupAnswer> {
    const auto current = co_await SafeGetCurrentSeasonInfoAsync(Individual, token);
    if (current.IsErr()) {
        const SeasonError& error = current.UnsafeGetErr();
        // The inner exception goes along, so that the cause isn't lost when the season error
        // becomes a group error.
        co_return Failure<GroupAnswer>(ToGroupError<GetCurrentGroupUserInfoError>(error.Error), error.InnerException);
    }
    if (!current.UnsafeUnwrap().CurrentPeriod)
        co_return Failure<GroupAnswer>(GetCurrentGroupUserInfoError::NoActivePeriod);

    const auto group =
        co_await leaderboardService->GetCurrentGroupAsync(lastGameId, current.UnsafeUnwrap().Season.Id, token);
    if (group.Status != backend::GetGroupScoreStatus::Ok)
        co_return Failure<GroupAnswer>(ToGroupError<GetCurrentGroupUserInfoError>(group.Status));

    // The rank is the place in the list as the backend ordered it, counted from 1: the player at
    // index 2 gets rank 3. Two equal scores therefore get different ranks.
    const auto own = std::ranges::find(group.GroupScores, lastUserId, &backend::UserScore::UserId);
    if (own == group.GroupScores.end()) throw std::runtime_error("Could not get user info in current group");
    co_return GroupAnswer::Ok({.Rank = static_cast<int>(own - group.GroupScores.begin()) + 1, .Score = own->Score});
}

}  // namespace tessary::leaderboard_bundle
