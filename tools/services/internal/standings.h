#pragma once

#include <string>
#include <vector>

#include "services/internal/calendar.h"
#include "services/internal/router.h"

namespace tessary::services {

/// The score of a player or of a team in one period.
struct Standing : Tally {
    std::string Id;
};

/// The rivals and the real players who scored, in no order; only the members of `teamId` when it is given.
std::vector<Standing> PlayerStandings(const Call& call, const Season& season, const Period& period,
                                      const std::string& teamId = {});

/// Unordered on purpose: putting a running group in order is the client's job.
Json ToScores(const std::vector<Standing>& standings);
/// Best first, each with its rank and reward.
Json ToRanking(std::vector<Standing> standings);

enum class Availability { Open, SeasonNotFound, SeasonFinished, NoActivePeriod };

/// Where a score for the season named by a call would go now. The rest is set only when it is open.
struct Round {
    Availability State;
    Season OfSeason{};
    Period Current{};
};

Round FindRound(const Call& call, League kind);

// The statuses that the individual and the team league share.
enum class ScoreStatus {
    Ok = 1,
    NewGroup = 2,
    SeasonNotFound = 3,
    NoActivePeriod = 4,
    SeasonFinished = 5,
    TeamNotFound = 7
};
enum class GroupStatus {
    Ok = 1,
    SeasonNotFound = 2,
    GroupNotFound = 3,
    SeasonFinished = 5,
    NotPlayed = 7,
    NoActivePeriod = 8
};
enum class ResultStatus { Ok = 1, NoResult = 2 };

template <class TStatus>
TStatus WhyClosed(const Round& round) {
    switch (round.State) {
        case Availability::SeasonNotFound: return TStatus::SeasonNotFound;
        case Availability::SeasonFinished: return TStatus::SeasonFinished;
        default: return TStatus::NoActivePeriod;
    }
}

}  // namespace tessary::services
