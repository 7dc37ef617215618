/*
 * Checks how season filters are read and matched, then how the leaderboard client reports seasons,
 * groups, results and added scores. The filter tests are plain calls, and the rest run on the
 * shared client fixture. Some of those take the answers of the local services, while others plant
 * a reply with AnswerOk to test order and absent values on exact input. The tests that read groups
 * or add scores log in first.
 */
#include "backend/tests/clients_test.h"

namespace tessary::backend {
namespace {

// Text that forms no pair is skipped without an error. A pair needs a word directly on both sides
// of its operator, so spaces break it, and a value ends at the first character that is no part of
// a word: "pt-BR" gives "pt". Reading resumes after each pair, so "a=b=c=d" gives a=b, then c=d.
TEST(SeasonFilters, AreFoundAmongWhateverElseTheTextHolds) {
    const std::pair<const char*, const char*> cases[]{
        {"lg=fr_FR;pf!=ios", "[lg=fr_FR,pf!=ios]"},
        {"", "[]"},
        {"lg : fr", "[]"},
        {"lg==fr", "[]"},
        {"lg = fr", "[]"},
        {"lg=pt-BR", "[lg=pt]"},
        {"=a&b=", "[]"},
        {"a=b=c=d", "[a=b,c=d]"},
        {"a==b=c", "[b=c]"},
    };
    for (const auto& [text, parsed] : cases) EXPECT_EQ(FilterCollection(text).ToString(), parsed) << text;
}

// An unstated fact fails even a "!=" filter: "pf!=ios" is not met by "lg=fr", which says nothing
// of pf. Keys are compared with their case, and a season without filters matches even when no
// facts are given.
TEST(SeasonFilters, MustEachBeMetByAStatedFact) {
    const std::tuple<const char*, const char*, bool> cases[]{
        {"", "", true},
        {"lg=fr", "lg=fr", true},
        {"lg=fr", "lg=en", false},
        {"lg=fr", "LG=fr", false},
        {"lg=fr", "", false},
        {"lg=fr", "lg!=fr", false},
        {"pf!=ios", "pf=android", true},
        {"pf!=ios", "pf=ios", false},
        {"pf!=ios", "lg=fr", false},
        {"lg=fr,pf!=ios", "pf=android,lg=fr", true},
        {"lg=fr,pf!=ios", "lg=fr", false},
    };
    for (const auto& [season, facts, matches] : cases) {
        EXPECT_EQ(FilterCollection(season).Matches(FilterParser::Deserialize(facts)), matches)
            << season << " / " << facts;
    }
}

using LeaderboardTest = ClientsTest;

TEST_F(LeaderboardTest, ReadsTheSeasonOfThePlayersLanguage) {
    const auto reply =
        Await(Leaderboard().GetActiveSeasonsAsync("g", LeaderboardType::Individual, {{"lg", "fr_FR"}}, {}));
    ASSERT_THAT(reply.CurrentSeasons, SizeIs(1));
    const ActiveSeason& season = reply.CurrentSeasons.front();
    EXPECT_EQ(season.Id, FrenchSeason);
    EXPECT_EQ(season.StartDate, DateTime(2027, 3, 1));
    EXPECT_EQ(season.EndDate, DateTime(2027, 3, 29));
    // Counted back from midnight on 29 March, 27 days and 14 hours put the test's clock at 10:00
    // on 1 March.
    EXPECT_EQ(season.RemainingTime, TimeSpan(27, 14, 0, 0));
    EXPECT_EQ(season.CurrentPeriod->EndDate, DateTime(2027, 3, 5));
    EXPECT_EQ(season.CurrentPeriod->RewardId, 1);
    // Periods follow each other without a gap, so the next one starts when the current one runs
    // out.
    EXPECT_EQ(season.NextPeriods.front().TimeToStart, season.CurrentPeriod->RemainingTime);
    EXPECT_EQ(season.NextPeriods.front().Duration, TimeSpan::FromDays(3));

    const auto details = Await(Leaderboard().GetSeasonAsync("g", season.Id, {}));
    ASSERT_THAT(details.Periods, SizeIs(8));
    EXPECT_EQ(details.Periods.front().Id, season.CurrentPeriod->Id);
    EXPECT_EQ(details.Periods.back().EndDate, season.EndDate);
    EXPECT_EQ(Await(Leaderboard().GetRewardConfigurationAsync("g", 1, {})).RewardItems.at(0).Reward,
              R"({"r1a":100,"r2a":150})");

    // With no language stated, the same game has neither an active nor a next individual season.
    EXPECT_EQ(Await(Leaderboard().GetActiveSeasonsAsync("g", LeaderboardType::Individual, {}, {})).Status,
              GetActiveSeasonStatus::NoActiveSeason);
    EXPECT_EQ(Await(Leaderboard().GetNextSeasonsAsync("g", LeaderboardType::Individual, {}, {})).Status,
              GetNextSeasonStatus::NoNextSeason);
}

// Next periods are sorted by the time left to their start, and equal times keep the order of the
// reply: 600, 60, 600 becomes 2, 1, 3. An id of 0 stands for no period and a reward id of 0 for no
// reward. The seasons are read even though the status reports a failure.
TEST_F(LeaderboardTest, ASeasonIsPutInOrderAsItIsRead) {
    AnswerOk(
        "/Config/GetActiveSeasons",
        R"({"s":2,"cs":[{"sid":1,"cp":{"id":0},"np":[{"id":1,"tts":600},{"id":2,"tts":60,"rid":0},{"id":3,"tts":600}]}]})");
    const auto reply = Await(Leaderboard().GetActiveSeasonsAsync("g", LeaderboardType::Individual, {}, {}));
    EXPECT_EQ(reply.Status, GetActiveSeasonStatus::GameIdNotFound);
    const ActiveSeason& season = reply.CurrentSeasons.at(0);
    EXPECT_FALSE(season.CurrentPeriod);
    EXPECT_THAT(Each(season.NextPeriods, &NextPeriod::Id), ElementsAre(2, 1, 3));
    EXPECT_FALSE(season.NextPeriods.front().RewardId);
}

// Equal scores are settled by the larger "lp": b leads with 12, then c (10, lp 9) precedes a (10,
// lp 5). Results are sorted by ascending rank.
TEST_F(LeaderboardTest, GroupsAndResultsComeBestFirst) {
    LogIn();
    AnswerOk("/Leaderboard/GetCurrentGroup",
             R"({"s":1,"gs":[{"uid":"a","s":10,"lp":5},{"uid":"b","s":12,"lp":1},{"uid":"c","s":10,"lp":9}]})");
    EXPECT_THAT(Each(Await(Leaderboard().GetCurrentGroupAsync("g", Season, {})).GroupScores, &UserScore::UserId),
                ElementsAre("b", "c", "a"));
    AnswerOk("/Leaderboard/GetLastPeriodResult", R"({"st":1,"sc":[{"rk":3},{"rk":1},{"rk":2}]})");
    EXPECT_THAT(Each(Await(Leaderboard().GetLastPeriodResultAsync("g", Season, {})).Scores, &RankedScore::Rank),
                ElementsAre(1, 2, 3));
}

TEST_F(LeaderboardTest, AdditionsGoOneAtATimeAndACancelledWaiterDisturbsNobody) {
    LogIn();
    EXPECT_THROW(Await(Leaderboard().AddScoreAsync("g", {Season}, -1, {})), std::out_of_range);
    EXPECT_THROW(Await(Leaderboard().AddScoreAsync("g", {}, 1, {})), std::out_of_range);

    CancellationTokenSource impatient;
    const auto first = Leaderboard().AddScoreAsync("g", {Season, FrenchSeason}, 1, {});
    const auto second = Leaderboard().AddScoreAsync("g", {Season}, 10, impatient.Token());
    impatient.Cancel();
    // Queued behind a waiter that has already given up, this call must still get its turn.
    const auto third = Leaderboard().AddScoreAsync("g", {FrenchSeason}, 100, {});

    // The 101 is 1 from the first call plus 100 from this one. Since additions take turns, the
    // first has finished by now and its result can be read without waiting.
    EXPECT_EQ(Await(third).at(FrenchSeason).NewScore, 101);
    EXPECT_EQ(first.Result().at(FrenchSeason).ScoreStatus, SetScoreStatus::NewGroup);
    EXPECT_THROW(second.Result(), OperationCanceled);
}

TEST_F(LeaderboardTest, TheLocalServicesKeepScoresAcrossTheirOwnRestart) {
    const TemporaryFolder folder;
    // Each round destroys its services at the end, so the second can know the first 5 points only
    // from the folder, and reaches 10.
    for (const double total : {5, 10}) {
        services::LocalServices restarted(folder.Path());
        restarted.SetNow(std::chrono::sys_seconds(std::chrono::seconds(clock.UtcNow().ToUnixSeconds())));
        settings.Values["services.url"] = restarted.Url();
        LogIn();
        EXPECT_EQ(Await(Leaderboard().AddScoreAsync("g", {Season}, 5, {})).at(Season).NewScore, total);
    }
}

}  // namespace
}  // namespace tessary::backend
