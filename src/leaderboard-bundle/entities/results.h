/*
 * Holds the plain values with which the bundle answers questions about the login, the seasons and
 * the player's place in a group. A backend record becomes a GetCurrentSeasonInfoResult through
 * From, and a vector of these makes up the list of all running seasons.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/leaderboard/season_records.h"
#include "backend/user/login_records.h"

// Dates are UTC. The remaining times of a running season are true at the moment of the query.
namespace tessary::leaderboard_bundle {

using backend::LeaderboardType;

struct UserAuthenticationStatus {
    bool IsLoggedIn = false;
    std::optional<std::string> UserId;
    backend::LinkTypes LinkTypes = backend::LinkTypes::None;
    backend::LoginType LastLoginType = backend::LoginType::Guest;

    std::string ToString() const;
    // Compares all four fields, so a change of LinkTypes alone makes two statuses unequal.
    bool operator==(const UserAuthenticationStatus&) const = default;
};

struct SeasonInfo {
    int Id = 0;
    backend::FilterCollection Filters;
    TimeSpan RemainingTime;
    DateTime StartDate;
    DateTime EndDate;
    int LeaderboardConfigId = 0;
    // Written with backend:: because the member takes the name of the alias above, and a class may
    // not change the meaning of a name that it has already used.
    backend::LeaderboardType LeaderboardType{};
    std::string LocalizationKey;

    std::string ToString() const;
};

using CurrentPeriodInfo = backend::CurrentPeriod;
using NextPeriodInfo = backend::NextPeriod;

struct GetCurrentSeasonInfoResult {
    SeasonInfo Season;
    // May be empty although the season is running, so test it before use.
    Optional<CurrentPeriodInfo> CurrentPeriod;
    Optional<NextPeriodInfo> NextPeriod;

    static GetCurrentSeasonInfoResult From(const backend::ActiveSeason& season);
    std::string ToString() const;
};

struct GetAllCurrentSeasonsInfoResult {
    std::vector<GetCurrentSeasonInfoResult> CurrentSeasons;

    std::string ToString() const;
};

struct NextSeason : backend::GetSeasonResponse {
    /// At the time of the reply.
    TimeSpan TimeToStart;

    std::string ToString() const;
};

struct CurrentGroupUserInfo {
    /// From 1.
    int Rank = 0;
    double Score = 0;

    std::string ToString() const;
};

}  // namespace tessary::leaderboard_bundle
