/*
 * Describes team scores as the leaderboard calls return them, plus the record of a gain that is
 * kept for a later attempt. Responses pair a status with lists of team or member scores, and
 * ranked variants add a place and in part a reward. The statuses are numbers in the JSON and start
 * at 1, so a response that has not been filled holds 0, which names no state.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "backend/leaderboard/score_records.h"
#include "framework/core/optional.h"
#include "platform/json/json.h"

namespace tessary::backend {

using GetTeamGroupScoreStatus = GetGroupScoreStatus;
using PeriodTeamResultStatus = PeriodResultStatus;
enum class GetTopLeaderboardStatus { Ok = 1, TeamNotRanked = 2, NotEnabled = 3, Error = 99 };
enum class MemberScoreStatus { Allowed = 1, NotAllowed = 2 };
// Entries are matched by number and not by name, so a new state needs an unused number and the
// present ones must stay put.
enum class SetTeamScoreStatus {
    Ok = 1,
    NewGroup = 2,
    SeasonNotFound = 3,
    NoActivePeriod = 4,
    SeasonFinished = 5,
    InvalidConfiguration = 6,
    TeamNotFound = 7,
    NotAllowedToPlay = 8,
    CannotJoinLeague = 9,
};

struct TeamScore {
    std::string TeamId;
    double Score = 0;
    // Kept as the raw number from the JSON, unlike a TeamMember's ArrivalDate, which is turned
    // into a DateTime.
    int64_t LastPlayedTimestamp = 0;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct MemberScore {
    std::string UserId;
    double Score = 0;
    int64_t LastPlayedTimestamp = 0;
    MemberScoreStatus Status{};

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GetCurrentTeamGroupResponse {
    GetTeamGroupScoreStatus Status{};
    std::vector<TeamScore> TeamScores;
    std::vector<MemberScore> MemberScores;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct RankedTeamScore {
    std::string TeamId;
    int Rank = 0;
    double Score = 0;
    std::string Reward;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct RankedMemberScore {
    std::string UserId;
    int Rank = 0;  ///< Negative for a member without a rank.
    double Score = 0;
    std::string Reward;
    MemberScoreStatus Status{};

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GetLastPeriodTeamResultResponse {
    PeriodTeamResultStatus Status{};
    int SeasonId = 0;
    int64_t PeriodId = 0;
    int64_t LeagueId = 0;
    std::vector<RankedTeamScore> TeamScores;
    std::vector<RankedMemberScore> MemberScores;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct TopRankedScore {
    std::string TeamId;
    int Rank = 0;
    double Score = 0;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GetTopLeaderboardResponse {
    GetTopLeaderboardStatus Status{};
    std::vector<TopRankedScore> TeamScores;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct AddTeamScoreResponse {
    SetTeamScoreStatus TeamScoreStatus{};
    double NewScore = 0;
    double NewUserScore = 0;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

/// A gain of a team that waits in the retry cache.
struct AddTeamScoreInfo {
    std::string Id;
    std::string GameId;
    std::string TeamId;
    int SeasonId = 0;
    std::string UserId;
    double Score = 0;
    // Optional so that an unknown level stays distinct from level 0.
    Optional<int64_t> UserLevel;

    // The key identifies the gain, not the team, so two gains of one team with different ids are
    // separate entries.
    std::string GetCacheKey() const { return Id; }
    // Tells where a gain belongs: two gains for game g, team t and season 3910 compare equal here
    // whatever their user, score or id. The tuple holds copies of the strings, so it stays valid
    // after the record is gone.
    auto Destination() const { return std::tuple(GameId, TeamId, SeasonId); }
    void Fields(JsonFields& json);
    std::string ToString() const;
};

}  // namespace tessary::backend
