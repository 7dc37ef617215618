/*
 * Follows scores that could not be delivered: they wait in a cache that outlives a scene, and
 * later passes send them again. The tests fill that cache through failed calls or directly, move
 * time or start a new scene, then compare what still waits with what the server received. A pass
 * comes with the periodic tick and also soon after a login.
 */
#include "backend/http/http_service.h"
#include "backend/tests/clients_test.h"
#include "framework/cache/cache.h"
#include "platform/storage/files.h"

namespace tessary::backend {
namespace {

constexpr auto AddScore = "/Leaderboard/AddScore";

class ScoreRetryTest : public ClientsTest {
protected:
    // Limits the fault to this one request and lifts it afterwards, so that the next pass can get
    // through. The errors it caused are taken away, to keep them out of later checks.
    void FailToAdd(std::vector<int> seasons, double score) {
        server.SetFault(Fault::ServerError, AddScore);
        EXPECT_THROW(Await(Leaderboard().AddScoreAsync("g", std::move(seasons), score, {})), HttpTransferException);
        server.SetFault(Fault::None);
        TakeErrors();
    }

    // Lists a season once for each waiting entry, so repeated failures for one season show up as
    // duplicates.
    std::vector<int> WaitingSeasons() {
        return Each(Get<framework::ICache<AddScoreInfo>>().GetRawItemsDeepCopy(), &AddScoreInfo::SeasonId);
    }
    double ScoreIn(int season) { return Await(Leaderboard().GetUserStatusAsync("g", season, {})).Score; }
};

TEST_F(ScoreRetryTest, FailedScoresAreSummedBySeasonAndSentAtTheNextTick) {
    LogIn();
    FailToAdd({Season, FrenchSeason}, 10);
    FailToAdd({Season}, 2.5);
    // The tick falls between 29 and 31 seconds, so nothing may have left yet. The three entries
    // are still separate here and are summed only when sent.
    Wait(29);
    EXPECT_THAT(WaitingSeasons(), SizeIs(3));
    Wait(2);
    EXPECT_THAT(WaitingSeasons(), IsEmpty());
    // A call stops at its first failed season and queues the rest unsent, so the two failures cost
    // one request each. The pass adds two more: 10 + 2.5 for one season and 10 for the other.
    EXPECT_THAT(server.Requests(AddScore), SizeIs(2 + 2));
    EXPECT_EQ(ScoreIn(Season), 12.5);
    EXPECT_EQ(ScoreIn(FrenchSeason), 10);
}

TEST_F(ScoreRetryTest, AScoreSurvivesARestartForHalfAnHourAndWaitsForItsOwnPlayer) {
    LogIn("ann");
    FailToAdd({Season}, 100);
    SetTime(clock.UtcNow().AddMinutes(10));
    FailToAdd({Season}, 7);
    EXPECT_THAT(ReadFile(PersistentDataPath("orvane-cache/prod/add-score-retry-info.json")), Not(HasSubstr("\"sid\"")));

    // The 100 is now 35 minutes old and expires, while the 7 is 25 minutes old and stays. Bob's
    // passes must leave it alone, since it belongs to Ann.
    SetTime(clock.UtcNow().AddMinutes(25));
    StartScene();
    LogIn("bob");
    Wait(31);
    EXPECT_THAT(WaitingSeasons(), SizeIs(1));

    StartScene();
    LogIn("ann");
    Step();
    EXPECT_EQ(ScoreIn(Season), 7);
}

TEST_F(ScoreRetryTest, APassDropsWhatIsRefusedAndKeepsWhatDidNotArrive) {
    LogIn();
    FailToAdd({1, 2, 3, Season}, 1);
    // The unreadable answer meets season 1, which stays because its delivery is unknown. The
    // refusal meets season 2, which is dropped. Neither stops the pass, so the last season still
    // gets its point.
    server.AnswerOnce(AddScore, "garbage");
    server.AnswerOnce(AddScore, R"({"s":4})");
    Wait(31);
    EXPECT_THAT(WaitingSeasons(), ElementsAre(1));
    EXPECT_EQ(ScoreIn(Season), 1);
}

TEST_F(ScoreRetryTest, OnlyACancellationSparesTheSeasonInFlight) {
    LogIn();
    AnswerOk(AddScore, R"({"ss":1})");
    server.AnswerOnce(AddScore, R"({"s":4})");
    EXPECT_THROW(Await(Leaderboard().AddScoreAsync("g", {1, 2, 3}, 1, {})), std::runtime_error);
    // Season 1 was refused and is not queued, but 2 and 3 were never sent and must wait.
    EXPECT_THAT(WaitingSeasons(), ElementsAre(2, 3));

    CancellationTokenSource caller;
    Leaderboard().AddScoreAsync("g", {4, 5, 6}, 1, caller.Token()).Forget();
    Step();
    caller.Cancel();
    // The cancellation finds 5 on its way, so it is not queued, as it may already have been
    // counted. Only the unsent 6 joins the queue.
    EXPECT_THAT(WaitingSeasons(), ElementsAre(2, 3, 6));
    TakeErrors();
}

TEST_F(ScoreRetryTest, QuittingDuringAPassLosesOnlyTheGroupInFlight) {
    LogIn();
    FailToAdd({1, 2, 3}, 1);
    StartScene();
    server.SetFault(Fault::Silent, AddScore);
    LogIn();
    // One request came from the failed call and the second from the pass after login, which now
    // hangs on season 1.
    AwaitRequests(AddScore, 2);

    StartScene();
    EXPECT_THAT(WaitingSeasons(), ElementsAre(2, 3));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("canceled")));
}

TEST_F(ScoreRetryTest, TeamScoresOfAnEarlierRunAreSentByTeamAndSeason) {
    const std::string ann = LogIn().UserId;
    server.SetPlayersTeam("team-1");
    // Entries a and c share team and season and go out as one 12.5, while b keeps its own request
    // for the other team.
    Get<framework::ICache<AddTeamScoreInfo>>().SetRange(
        {{"a", "g", "team-1", TeamSeason, ann, 10, Optionals::Of<int64_t>(12)},
         {"b", "g", "team-2", TeamSeason, ann, 1.5, {}},
         {"c", "g", "team-1", TeamSeason, ann, 2.5, {}}});
    StartScene();
    EXPECT_EQ(*Get<framework::ICache<AddTeamScoreInfo>>().Get("a")->UserLevel, 12);
    LogIn();
    Wait(1);
    EXPECT_THAT(BodiesSentTo("/TeamLeaderboard/AddTeamScore"),
                ElementsAre(R"({"gid":"g","sid":3920,"tid":"team-1","s":12.5})",
                            R"({"gid":"g","sid":3920,"tid":"team-2","s":1.5})"));
    EXPECT_THAT(Get<framework::ICache<AddTeamScoreInfo>>().GetRawItemsDeepCopy(), IsEmpty());
}

}  // namespace
}  // namespace tessary::backend
