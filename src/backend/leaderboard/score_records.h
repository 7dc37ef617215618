/*
 * Holds the plain data of score traffic: the replies about scores, groups and results, and the
 * AddScoreInfo record that is kept for sending again. Statuses arrive as numbers and are held as
 * enums. A status that was never filled in is 0, which matches no named value except
 * UserStatus::None, so it can't be mistaken for Ok.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/json/json.h"

namespace tessary::backend {

// The numbers are part of the JSON exchange and must not be reordered. They also differ between
// enums: SeasonNotFound is 3 here but 2 in GetGroupScoreStatus, and NoActivePeriod is 4 here but 8
// there, so never cast one into the other.
enum class SetScoreStatus {
    Ok = 1,
    NewGroup = 2,
    SeasonNotFound = 3,
    NoActivePeriod = 4,
    SeasonFinished = 5,
    InvalidConfiguration = 6,
};

struct AddScoreResponse {
    SetScoreStatus ScoreStatus{};
    double NewScore = 0;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

enum class GetGroupScoreStatus {
    Ok = 1,
    SeasonNotFound = 2,
    GroupNotFound = 3,
    PeriodFinished = 4,
    SeasonFinished = 5,
    InvalidConfiguration = 6,
    UserHasNotPlayedThisPeriod = 7,
    NoActivePeriod = 8,
};

struct UserScore {
    std::string UserId;
    double Score = 0;
    int64_t LastPlayedTimestamp = 0;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GetCurrentGroupResponse {
    GetGroupScoreStatus Status{};
    std::vector<UserScore> GroupScores;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

/// Flags.
enum class UserStatus {
    // Test for this value with ==, not with HasFlags, which is true for None whatever the source
    // holds.
    None = 0,
    AlreadyInGroupThisPeriod = 2,
    PreviousPeriodResultAvailable = 4,
    GroupIsComputing = 8
};

// True when source has every bit of flags, not just one of them. With source 6 (2 + 4), flags 4
// gives 4 & ~6 = 0 and so true, while flags 12 (4 + 8) leaves 8 and gives false.
constexpr bool HasFlags(UserStatus source, UserStatus flags) {
    return (std::to_underlying(flags) & ~std::to_underlying(source)) == 0;
}

struct PendingResult {
    int SeasonId = 0;
    int64_t PeriodId = 0;
    int LeagueId = 0;
    int64_t GroupId = 0;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GetUserStatusResponse {
    // The enum needs its namespace here because the member has the same name and hides it inside
    // the struct.
    backend::UserStatus UserStatus{};
    double Score = 0;
    std::vector<int> PendingResultSeasonIds;  ///< The seasons with a result that the player has not seen.
    std::vector<PendingResult> PendingResults;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

enum class PeriodResultStatus { Ok = 1, NoResultToDisplay = 2 };

struct RankedScore {
    std::string UserId;
    int Rank = 0;
    double Score = 0;
    std::string Reward;  ///< JSON text that only the game understands.

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GetLastPeriodResultResponse {
    PeriodResultStatus Status{};
    int SeasonId = 0;
    int64_t PeriodId = 0;
    int64_t LeagueId = 0;
    std::vector<RankedScore> Scores;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

enum class PeriodResultMarkStatus { Ok = 1, AlreadyMarked = 2, NoResultToMark = 3, Error = 99 };

struct SetResultDisplayedResponse {
    PeriodResultMarkStatus Status{};

    void Fields(JsonFields& json);
    std::string ToString() const;
};

/// A gain that waits in the retry cache.
struct AddScoreInfo {
    std::string Id;
    std::string GameId;
    int SeasonId = 0;
    std::string UserId;
    double Score = 0;

    std::string GetCacheKey() const { return Id; }
    // The tuple holds copies and compares by value, so two gains for the same game and season have
    // equal destinations even though their Ids differ.
    auto Destination() const { return std::tuple(GameId, SeasonId); }
    void Fields(JsonFields& json);
    std::string ToString() const;
};

}  // namespace tessary::backend
