/*
 * Describes the calendar to the client: the seasons running now, those to come, one season by id,
 * and the rewards by rank. The routes only read the world. The two lists obey its CurrentSchedule,
 * which can hide seasons or the current period whatever the clock says, whereas GetSeason goes by
 * the calendar and the clock alone. Countdowns are seconds from the time of the call; starts and
 * ends are Unix times.
 */
#include "services/internal/calendar.h"
#include "services/internal/fixtures.h"
#include "services/internal/router.h"

namespace tessary::services {
namespace {

enum class ActiveStatus { Ok = 1, GameIdNotFound = 2, NoActiveSeason = 3 };
enum class NextStatus { Ok = 1, NoNextSeason = 2 };

constexpr int GameNumber = 1;
constexpr int LeaderboardConfigurationId = 1;
constexpr auto SeasonTitle = "Leaderboard_Season_Title";
constexpr auto PeriodTitle = "Leaderboard_Period_Title";

std::string FilterOf(const Season& season) {
    return "lg=" + season.Language;
}

// "np" is present even when no period is left, as an empty array, while "cp" is missing altogether
// when no period is running.
Json ActiveSeason(const Call& call, const Season& season) {
    Json active{{"sid", season.Id},
                {"f", FilterOf(season)},
                {"srs", (season.End - call.Now).count()},
                {"sst", UnixSeconds(season.Start)},
                {"set", UnixSeconds(season.End)},
                {"lcid", LeaderboardConfigurationId},
                {"lt", season.Kind},
                {"slk", SeasonTitle},
                {"np", Json::array()}};
    for (const Period& period : season.Periods) {
        // Under another schedule than Running, the period that the clock is in goes nowhere: it is
        // not current, and it has already started, so the branch below skips it too. Finished
        // periods match neither branch.
        if (period.Contains(call.Now) && call.State.CurrentSchedule == Schedule::Running) {
            active["cp"] = {{"id", period.Id},
                            {"lk", PeriodTitle},
                            {"rs", (period.End - call.Now).count()},
                            {"pst", UnixSeconds(period.Start)},
                            {"pet", UnixSeconds(period.End)},
                            {"rid", RewardConfigurationId}};
        } else if (period.Start > call.Now) {
            // "tts" is the wait and "d" the length, both in seconds: a period that starts in a
            // minute and lasts an hour gives 60 and 3600.
            active["np"].push_back({{"id", period.Id},
                                    {"lk", PeriodTitle},
                                    {"tts", (period.Start - call.Now).count()},
                                    {"d", (period.End - period.Start).count()},
                                    {"rid", RewardConfigurationId}});
        }
    }
    return active;
}

Json GetActiveSeasons(const Call& call) {
    if (call.Text("gid").empty()) return {{"s", ActiveStatus::GameIdNotFound}};
    const Schedule schedule = call.State.CurrentSchedule;
    Json seasons = Json::array();
    // Under the other schedules the list stays empty, which becomes NoActiveSeason below.
    // BetweenPeriods still lists the season, but without a current period.
    if (schedule == Schedule::Running || schedule == Schedule::BetweenPeriods) {
        for (const Season& season : SeasonsAt(call.Now, call.Get<League>("lt"))) {
            seasons.push_back(ActiveSeason(call, season));
        }
    }
    return {{"s", seasons.empty() ? ActiveStatus::NoActiveSeason : ActiveStatus::Ok}, {"cs", seasons}};
}

Json GetNextSeasons(const Call& call) {
    Json seasons = Json::array();
    // Only NoSeasons hides the seasons to come, so they can be listed while GetActiveSeasons
    // reports none.
    if (call.State.CurrentSchedule != Schedule::NoSeasons) {
        for (const Season& season : SeasonsAfter(call.Now, call.Get<League>("lt"))) {
            seasons.push_back({{"id", season.Id},
                               {"f", FilterOf(season)},
                               {"tts", (season.Start - call.Now).count()},
                               {"lt", season.Kind}});
        }
    }
    return {{"s", seasons.empty() ? NextStatus::NoNextSeason : NextStatus::Ok}, {"ns", seasons}};
}

Json GetSeason(const Call& call) {
    const auto season = FindSeason(call.Get<int>("sid"));
    // Answers with envelope status 5 over HTTP 200, since Enveloped catches the Refusal.
    if (!season) throw ResourceNotFound;
    Json periods = Json::array();
    for (const Period& period : season->Periods) {
        // "a" follows the clock alone, so it can be true for a period that GetActiveSeasons leaves
        // out because of the schedule.
        periods.push_back({{"id", period.Id},
                           {"st", UnixSeconds(period.Start)},
                           {"et", UnixSeconds(period.End)},
                           {"rid", RewardConfigurationId},
                           {"lk", PeriodTitle},
                           {"a", period.Contains(call.Now)}});
    }
    return {{"id", season->Id},
            {"gid", GameNumber},
            {"lid", LeaderboardConfigurationId},
            {"f", FilterOf(*season)},
            {"st", UnixSeconds(season->Start)},
            {"et", UnixSeconds(season->End)},
            {"p", periods},
            {"lk", SeasonTitle},
            {"ia", season->Contains(call.Now)}};
}

Json GetReward(const Call& call) {
    constexpr int ByFixedRank = 1;
    // There is a single reward configuration, the one that the periods above name in "rid".
    if (call.Get<int>("rcid") != RewardConfigurationId) throw ResourceNotFound;
    Json items = Json::array();
    // Covers ranks 1 to RewardedRanks, both included, with the same RewardFor that ToRanking uses,
    // so the rewards announced here agree with those in a result.
    for (int rank = 1; rank <= RewardedRanks; ++rank) items.push_back({{"rk", rank}, {"rw", RewardFor(rank)}});
    return {{"id", RewardConfigurationId}, {"gid", GameNumber}, {"n", "Standard"}, {"rt", ByFixedRank}, {"i", items}};
}

}  // namespace

void AddSeasonRoutes(Router& router) {
    router.Public("/Config/GetActiveSeasons", GetActiveSeasons);
    router.Public("/Config/GetNextSeasons", GetNextSeasons);
    router.Public("/Config/GetSeason", GetSeason);
    router.Public("/Config/GetReward", GetReward);
}

}  // namespace tessary::services
