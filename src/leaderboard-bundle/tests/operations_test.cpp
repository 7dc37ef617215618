/*
 * Exercises the season, leaderboard, profile and team operations against a test server whose
 * schedule, faults and prepared answers the tests set. ValueOf unwraps a successful operation,
 * ErrorOf a failed one, and Await keeps the whole result for checks on the message or on mere
 * success. Counting the requests sent to a path tells a cached answer from a fresh one, and
 * setting the clock lets caches and periods expire without waiting. Steps within a test build on
 * each other, since scores, cached ids and server settings carry over.
 */
#include "leaderboard-bundle/services/user_name_helper.h"
#include "leaderboard-bundle/testing/bundle_test.h"

namespace tessary::leaderboard_bundle {
namespace {

using services::Fault;
using services::Schedule;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr auto Individual = LeaderboardType::Individual;
constexpr auto ActiveSeasons = "/Config/GetActiveSeasons";

class SeasonsTest : public BundleTest {
protected:
    double PeriodSecondsLeft(LeaderboardType kind = Individual) {
        return ValueOf(Seasons().SafeGetCurrentPeriodRemainingTimeAsync(kind, {})).TotalSeconds();
    }
    void Pass(double seconds) { SetTime(clock.UtcNow().AddSeconds(seconds)); }
};

TEST_F(SeasonsTest, CachedTimesCountDownUntilTheyRunOutOrTenMinutesPass) {
    SetTime(DateTime(2027, 3, 4, 23, 59, 0));
    EXPECT_EQ(PeriodSecondsLeft(), 60);
    Pass(59.9);
    // 59.9 of the 60 seconds are gone, and the remaining 0.1 is reported as 1, so a period that
    // still runs does not show zero.
    EXPECT_EQ(PeriodSecondsLeft(), 1);
    EXPECT_THAT(server.Requests(ActiveSeasons), SizeIs(1));
    Pass(0.2);
    // The clock is now 0.1 seconds past midnight, so the cached period has run out and a second
    // fetch brings the next one.
    EXPECT_EQ(PeriodSecondsLeft(), 3 * 24 * 3600);

    // At 599 seconds after the second fetch its answer is still used: 24 days less 599 seconds,
    // without a third request. Two more seconds make 601, over the limit of 600, and the next call
    // fetches again.
    Pass(599);
    EXPECT_EQ(ValueOf(Seasons().SafeGetCurrentSeasonRemainingTimeAsync(Individual, {})), TimeSpan(24, 0, 0, -599));
    EXPECT_THAT(server.Requests(ActiveSeasons), SizeIs(2));
    Pass(2);
    PeriodSecondsLeft();
    EXPECT_THAT(server.Requests(ActiveSeasons), SizeIs(3));
}

TEST_F(SeasonsTest, ATeamFetchDoesNotLengthenTheIndividualTimes) {
    const double fetched = PeriodSecondsLeft();
    Pass(300);
    // The team request comes 300 seconds after the individual one. If it also restarted the
    // countdown of the individual times, the last line would get the fetched value again instead
    // of 300 less.
    PeriodSecondsLeft(LeaderboardType::Team);
    EXPECT_EQ(PeriodSecondsLeft(), fetched - 300);
}

TEST_F(SeasonsTest, CallersShareOneFetchEvenWhenOneOfThemGivesUp) {
    ValueOf(Profile().SafeGetUserIdAsync({}));
    CancellationTokenSource impatient;
    const auto first = Seasons().SafeGetCurrentSeasonInfoAsync(Individual, {});
    // Only this caller's wait is tied to the token. Cancelling ends it with InnerException, while
    // the shared fetch goes on for the other two callers.
    const auto second = Seasons().SafeGetCurrentSeasonInfoAsync(Individual, impatient.Token());
    impatient.Cancel();
    EXPECT_EQ(ValueOf(Seasons().SafeGetCurrentSeasonInfoAsync(Individual, {})).Season.Id, ValueOf(first).Season.Id);
    EXPECT_EQ(ErrorOf(second), GetCurrentSeasonInfoError::InnerException);
    EXPECT_THAT(server.Requests(ActiveSeasons), SizeIs(1));
}

TEST_F(SeasonsTest, EachGapInTheCalendarHasItsError) {
    EXPECT_THROW(Seasons().SafeGetNextSeasonInfoAsync(LeaderboardType{3}, {}).Forget(), std::out_of_range);

    server.SetSchedule(Schedule::NoSeasons);
    EXPECT_EQ(ErrorOf(Seasons().SafeGetNextSeasonInfoAsync(Individual, {})), GetNextSeasonInfoError::NoNextSeason);

    server.SetSchedule(Schedule::BetweenSeasons);
    EXPECT_EQ(ErrorOf(Seasons().SafeGetCurrentSeasonInfoAsync(Individual, {})),
              GetCurrentSeasonInfoError::NoActiveSeason);
    // The same gap is named differently by each operation: NoActiveSeason from the season service
    // becomes SeasonNotFound for the group, and the score call carries the original error in its
    // text.
    EXPECT_EQ(ErrorOf(Leaderboard().SafeGetCurrentGroupUserInfoAsync({})),
              GetCurrentGroupUserInfoError::SeasonNotFound);
    EXPECT_THAT(Await(Leaderboard().SafeIncreaseScoreAsync(1, {})).UnsafeGetErr().ToString(),
                HasSubstr("Could not get all seasons, Error: NoActiveSeason (3)"));
    EXPECT_TRUE(Await(Leaderboard().SafeGetUserStatusAsync({}, {})).IsOk());
    const NextSeason april = ValueOf(Seasons().SafeGetNextSeasonInfoAsync(Individual, {}));
    EXPECT_EQ(april.StartDate, DateTime(2027, 3, 29));
    // 27 days and 14 hours before midnight on 29 March is 1 March at 10:00, where the test clock
    // stands here.
    EXPECT_EQ(april.TimeToStart, TimeSpan(27, 14, 0, 0));
    EXPECT_THAT(april.Periods, SizeIs(9));

    server.SetSchedule(Schedule::BetweenPeriods);
    EXPECT_EQ(ErrorOf(Seasons().SafeGetCurrentPeriodRemainingTimeAsync(Individual, {})),
              GetCurrentSeasonInfoError::NoActivePeriod);
    EXPECT_EQ(ErrorOf(Leaderboard().SafeGetCurrentGroupUserInfoAsync({})),
              GetCurrentGroupUserInfoError::NoActivePeriod);
    EXPECT_EQ(ErrorOf(Leaderboard().SafeIncreaseScoreAsync(1, {})), GenericError::InnerException);
    // The gain is refused before anything is sent, because there is no period to add it to.
    EXPECT_THAT(server.Requests("/Leaderboard/AddScore"), IsEmpty());
}

using IndividualLeaderboardTest = BundleTest;

TEST_F(IndividualLeaderboardTest, APeriodFromTheFirstScoreToItsResult) {
    EXPECT_EQ(ErrorOf(Leaderboard().SafeGetCurrentGroupUserInfoAsync({})),
              GetCurrentGroupUserInfoError::UserHasNotPlayedThisPeriod);
    EXPECT_EQ(ValueOf(Leaderboard().SafeIncreaseScoreAsync(1, {})).NewScore, 1);
    EXPECT_EQ(ValueOf(Leaderboard().SafeGetCurrentGroupUserInfoAsync({})).ToString(), "Rank: 30, Score: 1");
    ValueOf(Leaderboard().SafeIncreaseScoreAsync(1999, {}));
    EXPECT_EQ(ValueOf(Leaderboard().SafeGetCurrentGroupUserInfoAsync({})).ToString(), "Rank: 1, Score: 2000");
    EXPECT_EQ(ValueOf(Leaderboard().SafeGetUserStatusAsync({}, {})).UserStatus,
              backend::UserStatus::AlreadyInGroupThisPeriod);
    EXPECT_EQ(ValueOf(Leaderboard().SafeGetLastPeriodResultAsync(Season, {})).Status,
              backend::PeriodResultStatus::NoResultToDisplay);
    EXPECT_EQ(ErrorOf(Leaderboard().SafeSetResultDisplayedAsync(Season, {})), SetResultDisplayedError::NoResultToMark);

    // Moving to 10 April ends the period that was scored in, which turns its standing into a
    // result waiting to be displayed.
    SetTime(DateTime(2027, 4, 10));
    EXPECT_THAT(ValueOf(Leaderboard().SafeGetUserStatusAsync({}, {})).PendingResultSeasonIds, ElementsAre(Season));
    EXPECT_TRUE(Await(Leaderboard().SafeSetResultDisplayedAsync(Season, {})).IsOk());
    EXPECT_EQ(ErrorOf(Leaderboard().SafeSetResultDisplayedAsync(Season, {})), SetResultDisplayedError::AlreadyMarked);
    EXPECT_THAT(ValueOf(Leaderboard().SafeGetUserStatusAsync({}, {})).PendingResultSeasonIds, IsEmpty());

    // Marking only takes the season off the pending list. The result itself can still be read, and
    // it belongs to the season's first period.
    const auto result = ValueOf(Leaderboard().SafeGetLastPeriodResultAsync(Season, {}));
    EXPECT_EQ(result.PeriodId, ValueOf(Seasons().SafeGetSeasonInfoAsync(Season, {})).Periods.front().Id);
    EXPECT_EQ(result.Scores.front().UserId, ValueOf(Profile().SafeGetUserIdAsync({})));
    EXPECT_THAT(result.Scores, testing::Each(testing::Field(&backend::RankedScore::Reward, HasSubstr("r1a"))));
}

TEST_F(IndividualLeaderboardTest, EveryRunningSeasonGetsTheScoreAndTheFirstDecides) {
    const auto running = [](int id, int kind) {
        return Format(R"({{"sid":{0},"lt":{1},"srs":900,"cp":{{"id":1,"rs":900}}}})", id, kind);
    };
    // The list mixes one season of kind 2 with two of kind 1. Only the latter get the score, in
    // the order listed: 3910 before 7, and nothing for season 9.
    AnswerOk(ActiveSeasons,
             Format(R"({{"s":1,"cs":[{0},{1},{2}]}})", running(9, 2), running(Season, 1), running(7, 1)));
    EXPECT_EQ(ValueOf(Leaderboard().SafeIncreaseScoreAsync(5, {})).NewScore, 5);
    EXPECT_THAT(BodiesSentTo("/Leaderboard/AddScore"),
                ElementsAre(HasSubstr(R"("sid":3910,)"), HasSubstr(R"("sid":7,)")));

    // This answer fails the update for season 3910, the first in the list, and that failure
    // becomes the result of the whole call.
    AnswerOk("/Leaderboard/AddScore", R"({"ss":5})");
    EXPECT_THAT(Await(Leaderboard().SafeIncreaseScoreAsync(5, {})).UnsafeGetErr().ToString(),
                HasSubstr("Score was not updated for individual season 3910"));
}

TEST_F(IndividualLeaderboardTest, AGainIsDeliveredLaterOnlyWhenItsOwnRequestFailed) {
    // With the season list unavailable, the gain of 100 never gets a request of its own, so it is
    // reported as failed and dropped. The gain of 7 gets as far as AddScore, and that one is kept.
    server.SetFault(Fault::Unavailable, ActiveSeasons);
    EXPECT_EQ(ErrorOf(Leaderboard().SafeIncreaseScoreAsync(100, {})), GenericError::ServiceUnavailable);
    server.SetFault(Fault::Unavailable, "/Leaderboard/AddScore");
    EXPECT_EQ(ErrorOf(Leaderboard().SafeIncreaseScoreAsync(7, {})), GenericError::ServiceUnavailable);
    TakeErrors();

    server.SetFault(Fault::None);
    // The new scene delivers the kept gain. A score of 7 and not 107 shows that the 100 was
    // dropped.
    StartScene();
    EXPECT_EQ(ValueOf(Leaderboard().SafeGetUserStatusAsync({}, {})).Score, 7);
}

TEST_F(IndividualLeaderboardTest, AStatusThatNobodyKnowsIsAnInnerException) {
    AnswerOk("/Leaderboard/GetCurrentGroup", R"({"s":42})");
    EXPECT_EQ(Await(Leaderboard().SafeGetCurrentGroupUserInfoAsync({})).UnsafeGetErr().ToString(),
              "Error: InnerException (999), InnerException: Unknown GetGroupScoreStatus: 42");
}

using ProfileTest = BundleTest;

TEST_F(ProfileTest, ANameAndAPictureAreChangedAndReadBack) {
    EXPECT_EQ(ValueOf(Profile().SafeGetUserNameAsync({})), ValueOf(Profile().SafeGetUserIdAsync({})));
    EXPECT_EQ(ValueOf(Profile().SafeGetProfilePictureIdAsync({})), "");
    EXPECT_TRUE(Await(Profile().SafeSetUserNameAsync("Zoé", {})).IsOk());
    EXPECT_TRUE(Await(Profile().SafeSetUserPictureIdAsync("Default_02", {})).IsOk());

    // With the server out of reach, these reads can only succeed from values kept after the
    // changes.
    server.SetFault(Fault::Unavailable);
    EXPECT_EQ(ValueOf(Profile().SafeGetUserNameAsync({})), "Zoé");
    EXPECT_EQ(ValueOf(Profile().SafeGetProfilePictureIdAsync({})), "Default_02");
}

TEST_F(ProfileTest, ARefusalCarriesOnlyTheReasonsThatConcernTheChange) {
    // Each case is a server status, then the error for a name change and for a picture change, all
    // as bit flags. Flag 2 is in all six errors. Status 12 is 4 + 8, and both bits concern the
    // name: 14 against a bare 2. Status 48 is 16 + 32, where 32 goes to the name (34) and 16 to
    // the picture (18).
    const std::tuple<int, int, int> cases[]{{0, 2, 2}, {12, 14, 2}, {48, 34, 18}};
    for (const auto& [status, nameError, pictureError] : cases) {
        for (const char* path : {"/UserProfile/SetUserName", "/UserProfile/SetUserPicture"})
            AnswerOk(path, Format(R"({{"s":{0}}})", status));
        EXPECT_EQ(ErrorOf(Profile().SafeSetUserNameAsync("x", {})), SetUserInfoError{nameError});
        EXPECT_EQ(ErrorOf(Profile().SafeSetUserPictureIdAsync("x", {})), SetUserInfoError{pictureError});
    }
    EXPECT_TRUE(
        HasFlags(ErrorOf(Profile().SafeSetUserNameAsync("Big Idiot", {})), SetUserInfoError::ShortnameIsBadBehaviour));
}

TEST_F(ProfileTest, AnAcceptedChangeIsOkEvenIfReadingItBackFails) {
    ValueOf(Profile().SafeGetUserIdAsync({}));
    // Only the read after the change fails. The change itself was accepted, so the call succeeds
    // and the failed read shows up as one collected error.
    server.SetFault(Fault::Unavailable, "/UserProfile/GetUserInfo");
    EXPECT_TRUE(Await(Profile().SafeSetUserNameAsync("Ann", {})).IsOk());
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    server.SetFault(Fault::None);
    EXPECT_EQ(ValueOf(Profile().SafeGetUserNameAsync({})), "Ann");
}

TEST(UserNameHelper, ShowsARudeNameOnlyToItsOwner) {
    const auto always = [](const char* text) {
        return [text](const auto&, const auto&) { return FromResult<std::string>(text); };
    };
    // Each case holds a user and the name that the player "me" gets to see. The flag marks a rude
    // name: others see the replacement, its owner sees it unchanged. An empty name wins over the
    // flag, so the last case gives "nameless" and not "hidden".
    const std::pair<backend::UserInfo, const char*> cases[]{{{"other", "Bob", "", false}, "Bob"},
                                                            {{"other", "Rude", "", true}, "hidden"},
                                                            {{"me", "Rude", "", true}, "Rude"},
                                                            {{"other", "", "", true}, "nameless"}};
    for (const auto& [user, shown] : cases) {
        EXPECT_EQ(UserNameHelper::GetUserName(always("nameless"), always("hidden"), "me", user, {}).Result(), shown);
    }
}

using TeamsTest = BundleTest;

TEST_F(TeamsTest, APlayerWithoutATeamGetsSuggestions) {
    EXPECT_EQ(ErrorOf(Teams().SafeGetCurrentTeamIdAsync({})), GetCurrentTeamInfoError::NotInTeam);
    const auto named = [](const char* name) { return testing::Field(&backend::TeamBasicInfo::Name, name); };
    EXPECT_THAT(ValueOf(Teams().SafeGetSuggestedTeamsAsync(10, backend::Language::French, {})),
                ElementsAre(named("Les Mots Doux")));
    EXPECT_THAT(ValueOf(Teams().SafeSearchTeamsByNameAsync("owl", {})), ElementsAre(named("Night Owls")));
    server.SetPlayersTeam("team-1");
    EXPECT_EQ(ErrorOf(Teams().SafeGetSuggestedTeamsAsync(10, backend::Language::French, {})),
              GetAvailableTeamsError::AlreadyInTeam);
}

TEST_F(TeamsTest, TheTeamIdIsKeptUntilALoginOrUntilThePlayerIsFoundToHaveLeft) {
    const auto teamId = [&] { return ValueOf(Teams().SafeGetCurrentTeamIdAsync({})); };
    server.SetPlayersTeam("team-1");
    EXPECT_EQ(teamId(), "team-1");
    EXPECT_THAT(ValueOf(Teams().SafeGetCurrentTeamMembersAsync({})), SizeIs(4));
    // The team changes on the server, yet the id stays team-1 because it was kept from the first
    // read. Assigning guest leads to a new login, which drops it.
    server.SetPlayersTeam("team-2");
    EXPECT_EQ(teamId(), "team-1");
    guest = "bob";
    EXPECT_EQ(teamId(), "team-2");

    // The member request is what finds out that the player has left. It clears the kept id, so the
    // id read after it asks anew; in the opposite order that read would still give team-2.
    server.SetPlayersTeam("");
    EXPECT_EQ(ErrorOf(Teams().SafeGetCurrentTeamMembersAsync({})), GetCurrentTeamMembersError::NotInTeam);
    EXPECT_EQ(ErrorOf(Teams().SafeGetCurrentTeamIdAsync({})), GetCurrentTeamInfoError::NotInTeam);
}

}  // namespace
}  // namespace tessary::leaderboard_bundle
