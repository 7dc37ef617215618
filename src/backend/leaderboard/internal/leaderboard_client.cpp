/*
 * Carries the leaderboard calls to the service and tidies the replies. Calls for configuration go
 * out without the user token, calls about the player with it; seasons are filtered and scores
 * sorted here, once the reply is in. AddScoreAsync and the retry pass share the isSendingScore
 * flag, so that just one of them sends at a time. Scores that could not be sent wait in the retry
 * queue until a pass settles them.
 */
#include "backend/leaderboard/internal/leaderboard_client.h"

#include <algorithm>
#include <span>

#include "backend/http/internal/score_order.h"
#include "platform/guid.h"

namespace tessary::backend {
namespace {

struct GetSeasonsRequest {
    std::string GameId;
    LeaderboardType Type;
    void Fields(JsonFields& json) { json("gid", GameId)("lt", Type); }
};

// Neither this record nor GetRewardConfigurationRequest names the game; in those calls it travels
// only as a tag in the address.
struct GetSeasonRequest {
    int SeasonId;
    void Fields(JsonFields& json) { json("sid", SeasonId); }
};

struct GetRewardConfigurationRequest {
    int RewardConfigurationId;
    void Fields(JsonFields& json) { json("rcid", RewardConfigurationId); }
};

// The record names no player; the token header that CallAsPlayer adds does.
struct AddScoreRequest {
    std::string GameId;
    int SeasonId;
    double Score;
    void Fields(JsonFields& json) { json("gid", GameId)("sid", SeasonId)("s", Score); }
};

// Only GetUserStatusAsync can leave the season empty; the other callers of AskAboutSeason pass a
// plain int.
struct PlayerSeasonRequest {
    std::string GameId;
    std::optional<int> SeasonId;
    void Fields(JsonFields& json) { json("gid", GameId).UnlessNull("sid", SeasonId); }
};

template <class TSeason>
void KeepMatching(std::vector<TSeason>& seasons, const std::vector<Filter>& filters) {
    std::erase_if(seasons, [&](const TSeason& season) { return !season.Filters.Matches(filters); });
}

}  // namespace

// Not a coroutine, so the references are read before it returns and need not outlive the task.
template <class TReply>
Task<TReply> LeaderboardService::AskAboutSeason(const char* path, const std::string& gameId,
                                                std::optional<int> seasonId, const CancellationToken& token) const {
    return client.CallAsPlayer<TReply>(path, PlayerSeasonRequest{gameId, seasonId},
                                       seasonId ? GetGameIdAndSeasonIdTags(gameId, *seasonId) : GetGameIdTag(gameId),
                                       token);
}

Task<GetServerStatusResponse> LeaderboardService::GetServerStatusAsync(std::string gameId, CancellationToken token) {
    return client.GetServerStatus(gameId, token);
}

// The filters are not sent: the service is asked by game and type alone, and the seasons that do
// not fit the player are dropped from its reply.
Task<GetActiveSeasonsResponse> LeaderboardService::GetActiveSeasonsAsync(std::string gameId,
                                                                         LeaderboardType leaderboardType,
                                                                         std::vector<Filter> filters,
                                                                         CancellationToken token) {
    auto reply = co_await client.Call<GetActiveSeasonsResponse>(
        "/Config/GetActiveSeasons", GetSeasonsRequest{gameId, leaderboardType}, GetGameIdTag(gameId), token);
    KeepMatching(reply.CurrentSeasons, filters);
    // Set after the filtering, because the service may have sent seasons of which none fits this
    // player. The status then agrees with the list the caller sees.
    if (reply.CurrentSeasons.empty()) reply.Status = GetActiveSeasonStatus::NoActiveSeason;
    co_return reply;
}

Task<GetNextSeasonsResponse> LeaderboardService::GetNextSeasonsAsync(std::string gameId,
                                                                     LeaderboardType leaderboardType,
                                                                     std::vector<Filter> filters,
                                                                     CancellationToken token) {
    auto reply = co_await client.Call<GetNextSeasonsResponse>(
        "/Config/GetNextSeasons", GetSeasonsRequest{gameId, leaderboardType}, GetGameIdTag(gameId), token);
    KeepMatching(reply.NextSeasons, filters);
    // As with the active seasons, a list emptied by the filter counts as no season, whatever
    // status came with the reply.
    if (reply.NextSeasons.empty()) reply.Status = GetNextSeasonStatus::NoNextSeason;
    co_return reply;
}

Task<GetSeasonResponse> LeaderboardService::GetSeasonAsync(std::string gameId, int seasonId, CancellationToken token) {
    return client.Call<GetSeasonResponse>("/Config/GetSeason", GetSeasonRequest{seasonId},
                                          GetGameIdAndSeasonIdTags(gameId, seasonId), token);
}

Task<GetRewardConfigurationResponse> LeaderboardService::GetRewardConfigurationAsync(std::string gameId,
                                                                                     int rewardConfigurationId,
                                                                                     CancellationToken token) {
    return client.Call<GetRewardConfigurationResponse>(
        "/Config/GetReward", GetRewardConfigurationRequest{rewardConfigurationId}, GetGameIdTag(gameId), token);
}

// Sends the score to the seasons one after another. The first failure ends the loop: what was not
// served is queued, and the exception goes on to the caller in place of the replies already
// received.
Task<std::map<int, AddScoreResponse>> LeaderboardService::AddScoreAsync(std::string gameId, std::vector<int> seasonIds,
                                                                        double score, CancellationToken token) {
    // The argument checks and GetUserId come before the loop, so a call that fails in them queues
    // nothing. A score of 0 is accepted.
    if (score < 0) throw std::out_of_range(Format("score: {0}", score));
    if (seasonIds.empty()) throw std::out_of_range("seasonIds");
    // Read before the first wait, so that queued entries name the player who made the call even if
    // the login changes meanwhile.
    const std::string userId = authenticationService->GetUserId();

    // This call waits for its turn, whereas a retry pass that finds the flag set gives up at once.
    // Nothing may suspend between the wait and the hold, or another call could take the flag in
    // the gap.
    co_await isSendingScore.WaitUntilClear(token);
    const auto held = isSendingScore.Hold();

    std::map<int, AddScoreResponse> replies;
    for (size_t i = 0; i < seasonIds.size(); ++i) {
        try {
            // A season id given twice is sent twice, and the map keeps the later reply.
            replies[seasonIds[i]] = co_await AddScore(gameId, seasonIds[i], score, token);
        } catch (...) {
            // A cancelled request may have arrived, and losing it is better than counting it twice.
            const size_t firstUnserved = IsCancellation(std::current_exception()) ? i + 1 : i;
            // For seasons 7, 8, 9 with a failure at 8, i is 1 and 8 and 9 are queued. If 8 was
            // cancelled instead, firstUnserved is 2 and only 9 is queued.
            std::vector<AddScoreInfo> unserved;
            for (const int seasonId : std::span(seasonIds).subspan(firstUnserved)) {
                // Each entry gets an id of its own, since the pass removes settled entries by id
                // and two equal scores must stay apart.
                unserved.push_back({NewGuid(), gameId, seasonId, userId, score});
            }
            retries.Add(unserved);
            // The caller learns of the failure although the rest is queued. Adding the same score
            // again for a queued season would count it twice once a pass delivers it.
            throw;
        }
    }
    co_return replies;
}

// Takes no flag and queues nothing, so AddScoreAsync and the retry pass can both call it while
// they hold isSendingScore.
Task<AddScoreResponse> LeaderboardService::AddScore(const std::string& gameId, int seasonId, double score,
                                                    const CancellationToken& token) const {
    return client.CallAsPlayer<AddScoreResponse>("/Leaderboard/AddScore", AddScoreRequest{gameId, seasonId, score},
                                                 GetGameIdAndSeasonIdTags(gameId, seasonId), token);
}

Task<> LeaderboardService::RetryFailedAddScores(CancellationToken token) {
    // `total` is the sum for one destination: waiting scores of 10 and 15 go out as one request of
    // 25. The pass looks just at whether this throws, so the reply is not used.
    const auto send = [this](const AddScoreInfo& total, const CancellationToken& passToken) {
        return AddScore(total.GameId, total.SeasonId, total.Score, passToken);
    };
    // Pass takes `send` by value, so the local may end before the task does. The flag goes by
    // pointer, so this service must outlive the pass.
    return retries.Pass(&isSendingScore, send, token);
}

Task<GetCurrentGroupResponse> LeaderboardService::GetCurrentGroupAsync(std::string gameId, int seasonId,
                                                                       CancellationToken token) {
    auto reply =
        co_await AskAboutSeason<GetCurrentGroupResponse>("/Leaderboard/GetCurrentGroup", gameId, seasonId, token);
    // Higher scores come first, and of equal scores the one with the later timestamp: (50, 100),
    // (40, 300), (50, 200) become (50, 200), (50, 100), (40, 300).
    SortBestFirst(reply.GroupScores);
    co_return reply;
}

Task<GetUserStatusResponse> LeaderboardService::GetUserStatusAsync(std::string gameId, std::optional<int> seasonId,
                                                                   CancellationToken token) {
    // Calls made at the same time run one after another; each still sends a request of its own and
    // does not share the reply.
    co_await isGettingUserStatus.WaitUntilClear(token);
    const auto held = isGettingUserStatus.Hold();
    // Awaited here so that `held` lives until the reply is in. Handing the task on, as
    // SetResultDisplayedAsync does, would end the hold before the request is done.
    co_return co_await AskAboutSeason<GetUserStatusResponse>("/Leaderboard/GetUserStatus", gameId, seasonId, token);
}

Task<GetLastPeriodResultResponse> LeaderboardService::GetLastPeriodResultAsync(std::string gameId, int seasonId,
                                                                               CancellationToken token) {
    auto reply = co_await AskAboutSeason<GetLastPeriodResultResponse>("/Leaderboard/GetLastPeriodResult", gameId,
                                                                      seasonId, token);
    // Ascending, unlike SortBestFirst: ranks 3, 1, 2 become 1, 2, 3.
    SortByRank(reply.Scores);
    co_return reply;
}

Task<SetResultDisplayedResponse> LeaderboardService::SetResultDisplayedAsync(std::string gameId, int seasonId,
                                                                             CancellationToken token) {
    return AskAboutSeason<SetResultDisplayedResponse>("/Leaderboard/SetResultDisplayed", gameId, seasonId, token);
}

}  // namespace tessary::backend
