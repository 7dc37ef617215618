/*
 * Asks the server for team standings on behalf of the player and puts the lists of each reply in
 * order before handing it on. Every read follows the same path: build a request, await the client,
 * sort in place, return. Team lists use the shared orders, while member lists need the two
 * comparisons defined here, because members also carry a status. Scores are sent either directly
 * or by the retry pass, which goes through the same method.
 */
#include <algorithm>
#include <cmath>
#include <tuple>

#include "backend/http/internal/score_order.h"
#include "backend/team/internal/team_clients.h"

namespace tessary::backend {
namespace {

struct TeamSeasonRequest {
    std::string GameId;
    int SeasonId;
    std::string TeamId;
    void Fields(JsonFields& json) { json("gid", GameId)("sid", SeasonId)("tid", TeamId); }
};

struct GetTopLeaderboardRequest {
    std::string GameId;
    std::optional<std::string> TeamId;
    // Without a team the "tid" key is left out altogether. An empty string is still a value, so
    // pass nullopt to ask without a team.
    void Fields(JsonFields& json) { json("gid", GameId).UnlessNull("tid", TeamId); }
};

// Filled by position, with SeasonId before TeamId, whereas AddTeamScoreAsync takes teamId first.
// Keep the order of members and braces in step.
struct AddTeamScoreRequest {
    std::string GameId;
    int SeasonId;
    std::string TeamId;
    double Score;
    std::optional<int64_t> UserLevel;
    void Fields(JsonFields& json) {
        json("gid", GameId)("sid", SeasonId)("tid", TeamId)("s", Score).UnlessNull("ul", UserLevel);
    }
};

/// Only whole points count between members.
bool ComesBefore(const MemberScore& a, const MemberScore& b) {
    // Compares by three things in turn: being allowed, whole points, then the later time of play.
    // Scores of 10.9 played at 5 and 10.2 played at 8 both count as 10, so the second comes first.
    // A NotAllowed member goes below an allowed one whatever the score.
    const auto merit = [](const MemberScore& member) {
        return std::tuple(member.Status != MemberScoreStatus::NotAllowed, std::trunc(member.Score),
                          member.LastPlayedTimestamp);
    };
    return merit(a) > merit(b);
}

bool RanksBefore(const RankedMemberScore& a, const RankedMemberScore& b) {
    // Allowed members with a rank come first, then those with a negative rank, then NotAllowed
    // ones. Raising negative ranks to 0 makes them all equal, so the stable sort leaves them as
    // they came: ranks 2, -1, 1, -5 become 1, 2, -1, -5. Without it, -5 would move ahead of -1.
    const auto place = [](const RankedMemberScore& member) {
        return std::tuple(member.Status == MemberScoreStatus::NotAllowed, member.Rank < 0, std::max(member.Rank, 0));
    };
    // Smaller is better here, the reverse of ComesBefore, which is why the status test is reversed
    // too: false sorts before true.
    return place(a) < place(b);
}

}  // namespace

Task<GetCurrentTeamGroupResponse> TeamLeaderboardService::GetCurrentGroupAsync(std::string gameId, int seasonId,
                                                                               std::string teamId,
                                                                               CancellationToken token) {
    auto reply = co_await client.CallAsPlayer<GetCurrentTeamGroupResponse>(
        "/TeamLeaderboard/GetCurrentGroup", TeamSeasonRequest{gameId, seasonId, teamId},
        GetGameIdAndSeasonIdTags(gameId, seasonId), token);
    SortBestFirst(reply.TeamScores);
    // Stable, so members equal in all three respects keep the order of the reply.
    std::ranges::stable_sort(reply.MemberScores, ComesBefore);
    co_return reply;
}

Task<GetLastPeriodTeamResultResponse> TeamLeaderboardService::GetLastPeriodResultAsync(std::string gameId, int seasonId,
                                                                                       std::string teamId,
                                                                                       CancellationToken token) {
    auto reply = co_await client.CallAsPlayer<GetLastPeriodTeamResultResponse>(
        "/TeamLeaderboard/GetLastPeriodResult", TeamSeasonRequest{gameId, seasonId, teamId},
        GetGameIdAndSeasonIdTags(gameId, seasonId), token);
    // Goes by the ranks in the reply; nothing is ranked again from the scores.
    SortByRank(reply.TeamScores);
    std::ranges::stable_sort(reply.MemberScores, RanksBefore);
    co_return reply;
}

Task<GetTopLeaderboardResponse> TeamLeaderboardService::GetTopLeaderboardAsync(std::string gameId,
                                                                               std::optional<std::string> teamId,
                                                                               CancellationToken token) {
    // No season is part of this request, so the call is tagged with the game only.
    auto reply = co_await client.CallAsPlayer<GetTopLeaderboardResponse>(
        "/TeamLeaderboard/GetTopLeaderboard", GetTopLeaderboardRequest{gameId, teamId}, GetGameIdTag(gameId), token);
    SortByRank(reply.TeamScores);
    co_return reply;
}

Task<AddTeamScoreResponse> TeamLeaderboardService::AddTeamScoreAsync(std::string gameId, std::string teamId,
                                                                     int seasonId, double score,
                                                                     std::optional<int64_t> userLevel,
                                                                     CancellationToken token) {
    // The reply needs no sorting, so the client's task is returned as it is, without a coroutine
    // here.
    return client.CallAsPlayer<AddTeamScoreResponse>("/TeamLeaderboard/AddTeamScore",
                                                     AddTeamScoreRequest{gameId, seasonId, teamId, score, userLevel},
                                                     GetGameIdAndSeasonIdTags(gameId, seasonId), token);
}

Task<> TeamLeaderboardService::RetryFailedAddTeamScores(CancellationToken token) {
    // The stored record supplies everything but the user level, which is sent as unset. The lambda
    // uses the token that the pass hands it and captures this, so the service must outlive the
    // pass.
    const auto send = [this](const AddTeamScoreInfo& total, const CancellationToken& passToken) {
        return AddTeamScoreAsync(total.GameId, total.TeamId, total.SeasonId, total.Score, std::nullopt, passToken);
    };
    // The queue gets the flag's address, which stays valid because the flag is a member and not a
    // local.
    return retries.Pass(&isSendingScore, send, token);
}

}  // namespace tessary::backend
