/*
 * Describes seasons, their periods and the rewards as plain data, filled by each record's Fields
 * and printed by its ToString. An active season holds its current period, if there is one, and the
 * periods to come; a season asked for by id holds a flat list of Period instead. Coming seasons
 * have a shorter record of their own. Enum values are the numbers used in the JSON, so they must
 * keep their values.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/leaderboard/filters.h"
#include "framework/core/optional.h"
#include "platform/json/json.h"
#include "platform/text/date_time.h"

namespace tessary::backend {

// Dates are UTC. A remaining time is true at the moment of the reply: whoever keeps a record must count it down.

enum class LeaderboardType { Individual = 1, Team = 2 };
// Having no season to show is a status of its own, with a different number in each enum: 3 here, 2
// in GetNextSeasonStatus.
enum class GetActiveSeasonStatus { Ok = 1, GameIdNotFound = 2, NoActiveSeason = 3 };
enum class GetNextSeasonStatus { Ok = 1, NoNextSeason = 2 };
enum class RewardType { ByFixedRank = 1 };

struct CurrentPeriod {
    // Period ids are 64 bits wide, while season and configuration ids are int, so don't keep a
    // period id in an int.
    int64_t Id = 0;
    std::string LocalizationKey;
    TimeSpan RemainingTime;
    DateTime StartDate;
    DateTime EndDate;
    std::optional<int> RewardId;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct NextPeriod {
    int64_t Id = 0;
    std::string LocalizationKey;
    TimeSpan TimeToStart;
    TimeSpan Duration;
    std::optional<int> RewardId;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct ActiveSeason {
    int Id = 0;
    FilterCollection Filters;
    TimeSpan RemainingTime;
    DateTime StartDate;
    DateTime EndDate;
    int LeaderboardConfigId = 0;
    backend::LeaderboardType LeaderboardType{};
    std::string LocalizationKey;
    // Unset when the reply gave no period with an Id of at least 1, so check before use. This is
    // the framework's Optional, not the std::optional that RewardId uses.
    Optional<backend::CurrentPeriod> CurrentPeriod;
    std::vector<NextPeriod> NextPeriods;  ///< Soonest first.

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GetActiveSeasonsResponse {
    GetActiveSeasonStatus Status{};
    std::vector<ActiveSeason> CurrentSeasons;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct NextSeasonId {
    int Id = 0;
    FilterCollection Filters;
    TimeSpan TimeToStart;
    backend::LeaderboardType LeaderboardType{};

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GetNextSeasonsResponse {
    GetNextSeasonStatus Status{};
    std::vector<NextSeasonId> NextSeasons;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

// Gives fixed dates and an active flag but no countdown, so unlike CurrentPeriod and NextPeriod it
// has no span that goes stale.
struct Period {
    int64_t Id = 0;
    DateTime StartDate;
    DateTime EndDate;
    std::optional<int> RewardId;
    std::string LocalizationKey;
    bool IsActive = false;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GetSeasonResponse {
    int Id = 0;
    // A number here, although requests take the game id as a string; convert before comparing the
    // two. GetRewardConfigurationResponse does the same.
    int GameId = 0;
    int LeaderboardConfigId = 0;
    FilterCollection Filters;
    DateTime StartDate;
    DateTime EndDate;
    std::string LocalizationKey;
    bool IsActive = false;
    std::vector<Period> Periods;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct RewardItem {
    int Rank = 0;
    std::string Reward;  ///< JSON text that only the game understands.

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GetRewardConfigurationResponse {
    int Id = 0;
    int GameId = 0;
    std::string ConfigurationName;
    backend::RewardType RewardType{};
    std::vector<RewardItem> RewardItems;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

}  // namespace tessary::backend
