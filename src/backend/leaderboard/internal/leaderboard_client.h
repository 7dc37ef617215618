/*
 * Declares the concrete individual leaderboard, the class behind ILeaderboardService. Its requests
 * are made through one ServiceClient, and score gains that must be sent again wait as AddScoreInfo
 * records in the retry queue. The alias at the end ties that record type, this class and
 * RetryFailedAddScores together for the retry processor, so the three have to change together.
 */
#pragma once

#include "backend/http/internal/score_retry.h"
#include "backend/http/internal/service_client.h"
#include "backend/leaderboard/leaderboard_service.h"

namespace tessary::backend {

class LeaderboardService final : public ILeaderboardService {
public:
    Task<GetServerStatusResponse> GetServerStatusAsync(std::string gameId, CancellationToken token) override;
    Task<GetActiveSeasonsResponse> GetActiveSeasonsAsync(std::string gameId, LeaderboardType leaderboardType,
                                                         std::vector<Filter> filters, CancellationToken token) override;
    Task<GetNextSeasonsResponse> GetNextSeasonsAsync(std::string gameId, LeaderboardType leaderboardType,
                                                     std::vector<Filter> filters, CancellationToken token) override;
    Task<GetSeasonResponse> GetSeasonAsync(std::string gameId, int seasonId, CancellationToken token) override;
    Task<GetRewardConfigurationResponse> GetRewardConfigurationAsync(std::string gameId, int rewardConfigurationId,
                                                                     CancellationToken token) override;
    Task<std::map<int, AddScoreResponse>> AddScoreAsync(std::string gameId, std::vector<int> seasonIds, double score,
                                                        CancellationToken token) override;
    Task<GetCurrentGroupResponse> GetCurrentGroupAsync(std::string gameId, int seasonId,
                                                       CancellationToken token) override;
    Task<GetUserStatusResponse> GetUserStatusAsync(std::string gameId, std::optional<int> seasonId,
                                                   CancellationToken token) override;
    Task<GetLastPeriodResultResponse> GetLastPeriodResultAsync(std::string gameId, int seasonId,
                                                               CancellationToken token) override;
    Task<SetResultDisplayedResponse> SetResultDisplayedAsync(std::string gameId, int seasonId,
                                                             CancellationToken token) override;

    // Not part of the interface. It has to be public all the same, because AddScoreRetryProcessor
    // names it as a template argument from outside the class.
    Task<> RetryFailedAddScores(CancellationToken token);

private:
    // Handles one season, where AddScoreAsync takes a list of them. The references must stay valid
    // until the returned task has finished, so a caller keeps its own gameId and token alive that
    // long.
    Task<AddScoreResponse> AddScore(const std::string& gameId, int seasonId, double score,
                                    const CancellationToken& token) const;

    // TReply appears only in the return type, so each call must spell it out. An optional seasonId
    // accepts a plain int as well as the optional one of GetUserStatusAsync.
    template <class TReply>
    Task<TReply> AskAboutSeason(const char* path, const std::string& gameId, std::optional<int> seasonId,
                                const CancellationToken& token) const;

    // Separate from isGettingUserStatus, so marking one kind of work as busy says nothing about
    // the other.
    BusyFlag isSendingScore;
    BusyFlag isGettingUserStatus;
    ServiceClient<ILeaderboardServiceConfig, leaderboard_service::ResponseBaseStatus> client;
    ScoreRetryQueue<AddScoreInfo> retries;
    Inject<IAuthenticationService> authenticationService;
};

using AddScoreRetryProcessor =
    ScoreRetryProcessor<AddScoreInfo, LeaderboardService, &LeaderboardService::RetryFailedAddScores>;

}  // namespace tessary::backend
