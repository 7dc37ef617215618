/*
 * Declares two clients for teams: one for team information, with a cache of minimal team records,
 * and one for the team leaderboard, with a queue of scores to send again. Each has a ServiceClient
 * with its own configuration, but both share one base status type. The alias at the end binds the
 * queue's record type to RetryFailedAddTeamScores, which must therefore stay public.
 */
#pragma once

#include "backend/http/internal/score_retry.h"
#include "backend/http/internal/service_client.h"
#include "backend/team/team_services.h"

namespace tessary::backend {

class TeamService final : public ITeamService {
public:
    Task<GetCurrentTeamInfoResponse> GetCurrentTeamInfoAsync(std::string gameId, CancellationToken token) override;
    Task<GetTeamsMinimalInfoResponse> GetTeamsMinimalInfoAsync(std::string gameId, std::vector<std::string> teamIds,
                                                               CancellationToken token) override;
    Task<GetAvailableTeamsResponse> GetAvailableTeamsAsync(std::string gameId, int64_t userLevel, Language language,
                                                           CancellationToken token) override;
    Task<GetCurrentTeamMembersResponse> GetCurrentTeamMembersAsync(std::string gameId,
                                                                   CancellationToken token) override;
    Task<SearchTeamsByNameResponse> SearchTeamsByNameAsync(std::string gameId, std::string name,
                                                           CancellationToken token) override;

private:
    // Returns bare team records, without the status of a reply. The ids come last, after the
    // token, unlike in GetTeamsMinimalInfoAsync, so watch the order when calling it.
    Task<std::vector<TeamMinimalInfo>> FetchMinimalInfo(std::string gameId, CancellationToken token,
                                                        std::vector<std::string> teamIds);

    ServiceClient<ITeamServiceConfig, team_service::ResponseBaseStatus> client;
    // An entry is a single team, not a whole reply, so a request for several teams can be looked
    // up team by team.
    Inject<framework::ICache<TeamMinimalInfo>> cache;
};

class TeamLeaderboardService final : public ITeamLeaderboardService {
public:
    Task<GetCurrentTeamGroupResponse> GetCurrentGroupAsync(std::string gameId, int seasonId, std::string teamId,
                                                           CancellationToken token) override;
    Task<GetLastPeriodTeamResultResponse> GetLastPeriodResultAsync(std::string gameId, int seasonId, std::string teamId,
                                                                   CancellationToken token) override;
    Task<GetTopLeaderboardResponse> GetTopLeaderboardAsync(std::string gameId, std::optional<std::string> teamId,
                                                           CancellationToken token) override;

    // Not in ITeamLeaderboardService, so it can be reached only through this class. A failure goes
    // to the caller and the score is not put in retries. An unset userLevel is left out of the
    // request.
    Task<AddTeamScoreResponse> AddTeamScoreAsync(std::string gameId, std::string teamId, int seasonId, double score,
                                                 std::optional<int64_t> userLevel, CancellationToken token);
    /// The game adds no team scores, so this only ever finds what the cache's file held at start.
    Task<> RetryFailedAddTeamScores(CancellationToken token);

private:
    // Used by the retry pass alone; AddTeamScoreAsync neither checks nor sets it, so a direct send
    // can run during a pass.
    BusyFlag isSendingScore;
    ServiceClient<ITeamLeaderboardServiceConfig, team_service::ResponseBaseStatus> client;
    ScoreRetryQueue<AddTeamScoreInfo> retries;
};

using AddTeamScoreRetryProcessor =
    ScoreRetryProcessor<AddTeamScoreInfo, TeamLeaderboardService, &TeamLeaderboardService::RetryFailedAddTeamScores>;

}  // namespace tessary::backend
