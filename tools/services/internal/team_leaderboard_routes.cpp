/*
 * Keeps the team league, in which a team's score is never stored. AddTeamScore records the
 * player's own tally, and TeamStanding adds up the members' tallies whenever a team's score is
 * needed. The group and result answers carry two lists, all teams under "ts" and the members of
 * the team named by "tid" under "ms".
 */
#include <algorithm>

#include "services/internal/fixtures.h"
#include "services/internal/router.h"
#include "services/internal/standings.h"

namespace tessary::services {
namespace {

enum class TopStatus { Ok = 1, TeamNotRanked = 2, NotEnabled = 3 };

constexpr int LeagueId = 2;
constexpr int MemberAllowed = 1;

// Sums the members' scores and takes the latest time played: 10 points at time 100 and 5 at time
// 200 give 15 at 200. The id must not be empty, because PlayerStandings takes that as no filter
// and would return everyone.
Standing TeamStanding(const Call& call, const Season& season, const Period& period, const std::string& teamId) {
    Standing team{{}, teamId};
    for (const Standing& member : PlayerStandings(call, season, period, teamId)) {
        team.Score += member.Score;
        team.LastPlayed = std::max(team.LastPlayed, member.LastPlayed);
    }
    return team;
}

// Teams whose members have not scored are included too, with a score of 0.
std::vector<Standing> TeamStandings(const Call& call, const Season& season, const Period& period) {
    std::vector<Standing> standings;
    for (const Team& team : Teams()) standings.push_back(TeamStanding(call, season, period, team.Id));
    return standings;
}

Json AsMembers(Json entries) {
    for (Json& entry : entries) entry["st"] = MemberAllowed;
    return entries;
}

Json AddTeamScore(const Call& call, Player& player) {
    const Round round = FindRound(call, League::Team);
    if (round.State != Availability::Open) return {{"ss", WhyClosed<ScoreStatus>(round)}};
    const std::string teamId = call.Text("tid");
    // Being a known team is not enough: scores are taken only for the one team that the real
    // players share.
    if (!FindTeam(teamId) || teamId != call.State.PlayersTeam) return {{"ss", ScoreStatus::TeamNotFound}};
    // Recorded before the team is summed below, so that "ns" already includes this score.
    const Tally& own = player.AddScore(round.OfSeason.Id, round.Current.Id, call.Get<double>("s"), call.Now);
    call.State.Save();
    return {{"ss", ScoreStatus::Ok},
            {"ns", TeamStanding(call, round.OfSeason, round.Current, teamId).Score},
            {"nus", own.Score}};
}

Json GetCurrentGroup(const Call& call, Player&) {
    const Round round = FindRound(call, League::Team);
    if (round.State != Availability::Open) return {{"s", WhyClosed<GroupStatus>(round)}};
    // The named team only has to exist. It need not be the player's own, and the player need not
    // have scored.
    if (!FindTeam(call.Text("tid"))) return {{"s", GroupStatus::GroupNotFound}};
    return {{"s", GroupStatus::Ok},
            {"ts", ToScores(TeamStandings(call, round.OfSeason, round.Current))},
            {"ms", AsMembers(ToScores(PlayerStandings(call, round.OfSeason, round.Current, call.Text("tid"))))}};
}

Json GetLastPeriodResult(const Call& call, Player&) {
    const auto season = FindSeason(call.Get<int>("sid"));
    // The last condition makes sure that at least one period is over, without which there would be
    // nothing before the bound found below.
    if (!season || season->Kind != League::Team || !FindTeam(call.Text("tid")) ||
        call.Now < season->Periods.front().End) {
        return {{"st", ResultStatus::NoResult}};
    }
    // Finds the first period that ends after now and steps back one. With ends at 100, 200 and 300
    // and the time at 200, the bound is the third period and the result the second. The periods
    // must be sorted by their end.
    const Period& last = *std::prev(std::ranges::upper_bound(season->Periods, call.Now, {}, &Period::End));
    return {{"st", ResultStatus::Ok},
            {"sid", season->Id},
            {"pid", last.Id},
            {"lid", LeagueId},
            {"ts", ToRanking(TeamStandings(call, *season, last))},
            {"ms", AsMembers(ToRanking(PlayerStandings(call, *season, last, call.Text("tid"))))}};
}

Json GetTopLeaderboard(const Call& call, Player&) {
    const auto seasons = SeasonsAt(call.Now, League::Team);
    if (seasons.empty() || call.State.CurrentSchedule == Schedule::NoSeasons) return {{"s", TopStatus::NotEnabled}};
    const Season& season = seasons.front();
    Json ranking = ToRanking(TeamStandings(call, season, *season.PeriodAt(call.Now)));
    // ToRanking adds a reward to each entry, which this list does not show.
    for (Json& entry : ranking) entry.erase("rw");
    // "tid" is optional. An unknown team changes only the status; the ranking is sent all the
    // same.
    const bool isRanked = !call.Body.contains("tid") || FindTeam(call.Text("tid"));
    return {{"s", isRanked ? TopStatus::Ok : TopStatus::TeamNotRanked}, {"ts", ranking}};
}

}  // namespace

void AddTeamLeaderboardRoutes(Router& router) {
    router.ForPlayer("/TeamLeaderboard/AddTeamScore", AddTeamScore);
    router.ForPlayer("/TeamLeaderboard/GetCurrentGroup", GetCurrentGroup);
    router.ForPlayer("/TeamLeaderboard/GetLastPeriodResult", GetLastPeriodResult);
    router.ForPlayer("/TeamLeaderboard/GetTopLeaderboard", GetTopLeaderboard);
}

}  // namespace tessary::services
