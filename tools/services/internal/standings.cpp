/*
 * Works out the standings of a period for both leagues and decides whether a season takes scores
 * now. Nothing is kept between calls: the rivals' tallies are computed for the time of the call
 * and joined with the scores recorded in the world.
 */
#include "services/internal/standings.h"

#include <algorithm>

#include "services/internal/fixtures.h"

namespace tessary::services {

std::vector<Standing> PlayerStandings(const Call& call, const Season& season, const Period& period,
                                      const std::string& teamId) {
    std::vector<Standing> standings;
    for (const Rival& rival : Rivals()) {
        if (teamId.empty() || rival.TeamId == teamId) {
            standings.push_back({RivalTally(rival, season, period, call.Now), rival.Id});
        }
    }
    // The real players share one team, so any other team consists of rivals alone.
    if (!teamId.empty() && teamId != call.State.PlayersTeam) return standings;
    for (const auto& [id, player] : call.State.Players) {
        if (const Tally* tally = player.FindTally(season.Id, period.Id)) standings.push_back({*tally, id});
    }
    return standings;
}

Json ToScores(const std::vector<Standing>& standings) {
    Json scores = Json::array();
    for (const Standing& standing : standings) {
        scores.push_back({{"uid", standing.Id}, {"s", standing.Score}, {"lp", standing.LastPlayed}});
    }
    return scores;
}

Json ToRanking(std::vector<Standing> standings) {
    // Compares score first and LastPlayed second, larger first: (50, 20) comes before (50, 10),
    // and both before (40, 30). Full ties keep the order in which they were gathered, and still
    // get different ranks.
    std::ranges::stable_sort(standings, std::greater{},
                             [](const Standing& standing) { return std::pair(standing.Score, standing.LastPlayed); });
    Json ranking = Json::array();
    for (int rank = 1; const Standing& standing : standings) {
        ranking.push_back({{"uid", standing.Id}, {"rk", rank}, {"s", standing.Score}, {"rw", RewardFor(rank)}});
        ++rank;
    }
    return ranking;
}

Round FindRound(const Call& call, League kind) {
    const auto season = FindSeason(call.Get<int>("sid"));
    if (!season || season->Kind != kind) return {Availability::SeasonNotFound};
    // Tested before the period, so that a season that is over is not reported as merely having no
    // active period.
    if (season->End <= call.Now) return {Availability::SeasonFinished};
    const Period* period = season->PeriodAt(call.Now);
    if (!period || call.State.CurrentSchedule != Schedule::Running) return {Availability::NoActivePeriod};
    return {Availability::Open, *season, *period};
}

}  // namespace tessary::services
