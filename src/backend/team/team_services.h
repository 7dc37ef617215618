#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/team/team_records.h"
#include "backend/team/team_score_records.h"
#include "platform/tasks/task.h"

// Every call here acts for the player who is logged in, and every failure of a request reaches the caller.
namespace tessary::backend {

/// Members come highest level first, then in order of arrival.
class ITeamService {
public:
    virtual ~ITeamService() = default;

    virtual Task<GetCurrentTeamInfoResponse> GetCurrentTeamInfoAsync(std::string gameId, CancellationToken token) = 0;
    /// Through a cache, whose teams come first; an unknown id has no entry.
    virtual Task<GetTeamsMinimalInfoResponse> GetTeamsMinimalInfoAsync(std::string gameId,
                                                                       std::vector<std::string> teamIds,
                                                                       CancellationToken token) = 0;
    virtual Task<GetAvailableTeamsResponse> GetAvailableTeamsAsync(std::string gameId, int64_t userLevel,
                                                                   Language language, CancellationToken token) = 0;
    virtual Task<GetCurrentTeamMembersResponse> GetCurrentTeamMembersAsync(std::string gameId,
                                                                           CancellationToken token) = 0;
    virtual Task<SearchTeamsByNameResponse> SearchTeamsByNameAsync(std::string gameId, std::string name,
                                                                   CancellationToken token) = 0;
};

/// Teams and members come best first, and members who are not allowed to play last.
class ITeamLeaderboardService {
public:
    virtual ~ITeamLeaderboardService() = default;

    virtual Task<GetCurrentTeamGroupResponse> GetCurrentGroupAsync(std::string gameId, int seasonId, std::string teamId,
                                                                   CancellationToken token) = 0;
    virtual Task<GetLastPeriodTeamResultResponse> GetLastPeriodResultAsync(std::string gameId, int seasonId,
                                                                           std::string teamId,
                                                                           CancellationToken token) = 0;
    virtual Task<GetTopLeaderboardResponse> GetTopLeaderboardAsync(std::string gameId,
                                                                   std::optional<std::string> teamId,
                                                                   CancellationToken token) = 0;
};

}  // namespace tessary::backend
