#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/http/server_status.h"
#include "backend/leaderboard/score_records.h"
#include "backend/leaderboard/season_records.h"
#include "platform/tasks/task.h"

namespace tessary::backend {

/// The individual leaderboard. Every failure of a request reaches the caller; a status inside a reply is not one.
class ILeaderboardService {
public:
    virtual ~ILeaderboardService() = default;

    // These need no login.

    virtual Task<GetServerStatusResponse> GetServerStatusAsync(std::string gameId, CancellationToken token) = 0;
    /// Only the seasons whose conditions `filters` meet.
    virtual Task<GetActiveSeasonsResponse> GetActiveSeasonsAsync(std::string gameId, LeaderboardType leaderboardType,
                                                                 std::vector<Filter> filters,
                                                                 CancellationToken token) = 0;
    virtual Task<GetNextSeasonsResponse> GetNextSeasonsAsync(std::string gameId, LeaderboardType leaderboardType,
                                                             std::vector<Filter> filters, CancellationToken token) = 0;
    virtual Task<GetSeasonResponse> GetSeasonAsync(std::string gameId, int seasonId, CancellationToken token) = 0;
    virtual Task<GetRewardConfigurationResponse> GetRewardConfigurationAsync(std::string gameId,
                                                                             int rewardConfigurationId,
                                                                             CancellationToken token) = 0;

    // These act for the player who is logged in.

    /// One request for each season. When one fails, the seasons not yet served are kept and sent again later.
    virtual Task<std::map<int, AddScoreResponse>> AddScoreAsync(std::string gameId, std::vector<int> seasonIds,
                                                                double score, CancellationToken token) = 0;
    /// Highest score first; of equal scores, whoever played last.
    virtual Task<GetCurrentGroupResponse> GetCurrentGroupAsync(std::string gameId, int seasonId,
                                                               CancellationToken token) = 0;
    virtual Task<GetUserStatusResponse> GetUserStatusAsync(std::string gameId, std::optional<int> seasonId,
                                                           CancellationToken token) = 0;
    /// In order of rank.
    virtual Task<GetLastPeriodResultResponse> GetLastPeriodResultAsync(std::string gameId, int seasonId,
                                                                       CancellationToken token) = 0;
    virtual Task<SetResultDisplayedResponse> SetResultDisplayedAsync(std::string gameId, int seasonId,
                                                                     CancellationToken token) = 0;
};

}  // namespace tessary::backend
