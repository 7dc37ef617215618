/*
 * Keeps the individual league: adds scores to the player's tally for the running period, lists the
 * running group, and reports and acknowledges finished periods. Score and group requests pass
 * through FindRound, which turns away a season without an open period, while result requests pass
 * through LastResult, which looks only at periods that are over. A result stays pending in
 * GetUserStatus until SetResultDisplayed raises the player's LastPeriodMarked for that season.
 */
#include "services/internal/router.h"
#include "services/internal/standings.h"

namespace tessary::services {
namespace {

// Bit flags that GetUserStatus combines with |, so 6 means in a group and with a result waiting.
enum UserStatus { InGroup = 2, ResultAvailable = 4 };
enum class MarkStatus { Ok = 1, AlreadyMarked = 2, NoResultToMark = 3 };

constexpr int LeagueId = 1;

struct PeriodResult {
    Season OfSeason;
    Period Finished;
};

/// The latest period of the season that is over and in which the player scored, marked or not.
std::optional<PeriodResult> LastResult(const Call& call, const Player& player, int seasonId) {
    const auto season = FindSeason(seasonId);
    if (!season || season->Kind != League::Individual) return std::nullopt;
    std::optional<PeriodResult> last;
    for (const Period& period : season->Periods) {
        // Later matches overwrite earlier ones, so the last one in the season's list wins. A
        // period that ends exactly now is already over.
        if (period.End <= call.Now && player.FindTally(seasonId, period.Id)) last = {*season, period};
    }
    return last;
}

Json AddScore(const Call& call, Player& player) {
    const Round round = FindRound(call, League::Individual);
    if (round.State != Availability::Open) return {{"ss", WhyClosed<ScoreStatus>(round)}};
    const auto score = call.Get<double>("s");
    // Has to be asked before AddScore records anything, or the first score of a period could not
    // be told from a later one.
    const bool joinsGroup = !player.FindTally(round.OfSeason.Id, round.Current.Id);
    const Tally& tally = player.AddScore(round.OfSeason.Id, round.Current.Id, score, call.Now);
    call.State.Save();
    return {{"ss", joinsGroup ? ScoreStatus::NewGroup : ScoreStatus::Ok}, {"ns", tally.Score}};
}

Json GetCurrentGroup(const Call& call, Player& player) {
    const Round round = FindRound(call, League::Individual);
    if (round.State != Availability::Open) return {{"s", WhyClosed<GroupStatus>(round)}};
    if (!player.FindTally(round.OfSeason.Id, round.Current.Id)) return {{"s", GroupStatus::NotPlayed}};
    return {{"s", GroupStatus::Ok}, {"gs", ToScores(PlayerStandings(call, round.OfSeason, round.Current))}};
}

Json GetUserStatus(const Call& call, Player& player) {
    const Tally* tally = nullptr;
    // The season is optional here, but FindRound would throw without "sid". With no season or no
    // open period the tally stays null, which gives score 0 and no InGroup flag.
    if (call.Body.contains("sid")) {
        const Round round = FindRound(call, League::Individual);
        if (round.State == Availability::Open) tally = player.FindTally(round.OfSeason.Id, round.Current.Id);
    }

    Json seasonIds = Json::array();
    Json pending = Json::array();
    for (const auto& [seasonId, record] : player.Seasons) {
        const auto result = LastResult(call, player, seasonId);
        // Period ids are compared as an order in time: with 3 marked, a result for period 3 is
        // skipped and one for period 4 is pending.
        if (!result || result->Finished.Id <= record.LastPeriodMarked) continue;
        seasonIds.push_back(seasonId);
        const std::int64_t groupId = result->Finished.Id;
        pending.push_back({{"sid", seasonId}, {"pid", result->Finished.Id}, {"lid", LeagueId}, {"gid", groupId}});
    }
    return {{"us", (tally ? InGroup : 0) | (pending.empty() ? 0 : ResultAvailable)},
            {"prs", seasonIds},
            {"s", tally ? tally->Score : 0.0},
            {"pr", pending}};
}

Json GetLastPeriodResult(const Call& call, Player& player) {
    const auto result = LastResult(call, player, call.Get<int>("sid"));
    if (!result) return {{"st", ResultStatus::NoResult}};
    return {{"st", ResultStatus::Ok},
            {"sid", result->OfSeason.Id},
            {"pid", result->Finished.Id},
            {"lid", LeagueId},
            {"sc", ToRanking(PlayerStandings(call, result->OfSeason, result->Finished))}};
}

Json SetResultDisplayed(const Call& call, Player& player) {
    const auto result = LastResult(call, player, call.Get<int>("sid"));
    if (!result) return {{"s", MarkStatus::NoResultToMark}};
    // A reference, so that the assignment below changes the player's own record before Save.
    // Marking the same result again changes nothing and answers AlreadyMarked.
    std::int64_t& marked = player.Seasons.at(result->OfSeason.Id).LastPeriodMarked;
    if (result->Finished.Id <= marked) return {{"s", MarkStatus::AlreadyMarked}};
    marked = result->Finished.Id;
    call.State.Save();
    return {{"s", MarkStatus::Ok}};
}

}  // namespace

void AddLeaderboardRoutes(Router& router) {
    router.ForPlayer("/Leaderboard/AddScore", AddScore);
    router.ForPlayer("/Leaderboard/GetCurrentGroup", GetCurrentGroup);
    router.ForPlayer("/Leaderboard/GetUserStatus", GetUserStatus);
    router.ForPlayer("/Leaderboard/GetLastPeriodResult", GetLastPeriodResult);
    router.ForPlayer("/Leaderboard/SetResultDisplayed", SetResultDisplayed);
}

}  // namespace tessary::services
