/*
 * Asks the backend about teams on behalf of the logged-in player. Each request struct lists its
 * JSON keys, and each method posts one with a tag made from the game id. Replies that carry
 * members pass through SortMembers before the caller sees them. Minimal team info takes a longer
 * path, through a cache lookup that calls FetchMinimalInfo back for ids it has to load. The
 * remaining queries return the client's task directly.
 */
#include <algorithm>

#include "backend/http/internal/cached_lookup.h"
#include "backend/team/internal/team_clients.h"

namespace tessary::backend {
namespace {

// Serves both the team info and the member list request, whose bodies are the same: {"gid":"g"}
// for game g.
struct GetCurrentTeamRequest {
    std::string GameId;
    void Fields(JsonFields& json) { json("gid", GameId); }
};

struct GetAvailableTeamsRequest {
    std::string GameId;
    int64_t UserLevel;
    Language TeamLanguage;
    void Fields(JsonFields& json) { json("gid", GameId)("ul", UserLevel)("lg", TeamLanguage); }
};

struct GetTeamsMinimalInfoRequest {
    std::string GameId;
    std::vector<std::string> TeamIds;
    void Fields(JsonFields& json) { json("gid", GameId)("tids", TeamIds); }
};

struct SearchTeamsByNameRequest {
    std::string GameId;
    std::string Name;
    void Fields(JsonFields& json) { json("gid", GameId)("n", Name); }
};

// Orders by level, highest first, and breaks ties by the earlier arrival. Levels 5 (day 2), 9 and
// 5 (day 1) become 9, 5 (day 1), 5 (day 2). The sort is stable, so members equal in both keep the
// order of the reply.
void SortMembers(std::vector<TeamMember>& members) {
    std::ranges::stable_sort(members, [](const TeamMember& a, const TeamMember& b) {
        return a.Level != b.Level ? a.Level > b.Level : a.ArrivalDate < b.ArrivalDate;
    });
}

}  // namespace

Task<GetCurrentTeamInfoResponse> TeamService::GetCurrentTeamInfoAsync(std::string gameId, CancellationToken token) {
    auto reply = co_await client.CallAsPlayer<GetCurrentTeamInfoResponse>(
        "/Team/GetCurrentTeamInfo", GetCurrentTeamRequest{gameId}, GetGameIdTag(gameId), token);
    // A player without a team has an empty TeamInfo, so the check must come before Value is
    // touched.
    if (reply.TeamInfo) SortMembers(reply.TeamInfo.Value.Members);
    co_return reply;
}

Task<GetTeamsMinimalInfoResponse> TeamService::GetTeamsMinimalInfoAsync(std::string gameId,
                                                                        std::vector<std::string> teamIds,
                                                                        CancellationToken token) {
    // Binds everything but the ids, which the lookup passes in. The service is bound as a bare
    // pointer and must outlive the lookup.
    const auto fetch = std::bind_front(&TeamService::FetchMinimalInfo, this, gameId, token);
    co_return GetTeamsMinimalInfoResponse{
        co_await LookUpThroughCache<TeamMinimalInfo>(cache.Get(), std::move(teamIds), fetch)};
}

// The ids come last because bind_front fixes arguments from the left. Parameters are taken by
// value, so the coroutine keeps its own copies while it is suspended.
Task<std::vector<TeamMinimalInfo>> TeamService::FetchMinimalInfo(std::string gameId, CancellationToken token,
                                                                 std::vector<std::string> teamIds) {
    const auto reply = co_await client.CallAsPlayer<GetTeamsMinimalInfoResponse>(
        "/Team/GetTeamsMinimalInfo", GetTeamsMinimalInfoRequest{gameId, teamIds}, GetGameIdTag(gameId), token);
    co_return reply.Teams;
}

Task<GetAvailableTeamsResponse> TeamService::GetAvailableTeamsAsync(std::string gameId, int64_t userLevel,
                                                                    Language language, CancellationToken token) {
    // These teams carry no member lists, so there is nothing to sort once the reply is in.
    return client.CallAsPlayer<GetAvailableTeamsResponse>(
        "/Team/GetAvailableTeams", GetAvailableTeamsRequest{gameId, userLevel, language}, GetGameIdTag(gameId), token);
}

Task<GetCurrentTeamMembersResponse> TeamService::GetCurrentTeamMembersAsync(std::string gameId,
                                                                            CancellationToken token) {
    auto reply = co_await client.CallAsPlayer<GetCurrentTeamMembersResponse>(
        "/Team/GetCurrentTeamMembers", GetCurrentTeamRequest{gameId}, GetGameIdTag(gameId), token);
    SortMembers(reply.Members);
    co_return reply;
}

Task<SearchTeamsByNameResponse> TeamService::SearchTeamsByNameAsync(std::string gameId, std::string name,
                                                                    CancellationToken token) {
    return client.CallAsPlayer<SearchTeamsByNameResponse>(
        "/Team/SearchTeamsByName", SearchTeamsByNameRequest{gameId, name}, GetGameIdTag(gameId), token);
}

}  // namespace tessary::backend
