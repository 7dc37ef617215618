/*
 * Checks how the individual ranked lists are filled from the group in progress and from the last
 * period's result. The fixture binds a recording list in place of a visible one, so a test
 * prepares server answers, calls ShowGroup or ShowResult and reads the rows and the sticky index
 * that were passed to Show. A failed call must name its error and leave the recorded rows as they
 * were.
 */
#include "leaderboard-bundle/ranked-list/individual_ranked_list.h"
#include "leaderboard-bundle/testing/bundle_test.h"

namespace tessary::leaderboard_bundle {
namespace {

using GroupError = PrepareToShowCurrentGroupRankedListError;
using ResultError = PrepareToShowLastPeriodResultRankedListError;

constexpr auto GroupPath = "/Leaderboard/GetCurrentGroup";

struct RecordedList final : IIndividualRankedList {
    void Show(const std::vector<RankedUser>& users, std::optional<int> stickyIndex) override {
        Rows.clear();
        // An empty field still leaves its space, so a row without a picture has two spaces
        // together and one without a reward ends in a space.
        for (const RankedUser& user : users)
            Rows.push_back(Format("{0} {1} {2} {3}", user.Rank, user.DisplayName, user.PictureId, user.Reward));
        Sticky = stickyIndex;
    }

    // The starting text tells a list that was never shown from one shown with no rows.
    std::vector<std::string> Rows{"untouched"};
    std::optional<int> Sticky;
};

class RankedListTest : public BundleTest {
protected:
    void InstallBindings(Container& sceneContainer) override {
        sceneContainer.BindValue(GetUserDisplayNameIfBadBehaviourFunc(
            [](const auto&, const auto&) { return FromResult(std::string("hidden")); }));
        BundleTest::InstallBindings(sceneContainer);
        sceneContainer.BindInstance(list).As<IIndividualRankedList>();
        BindIndividualLeaderboardUiService(sceneContainer);
    }

    auto ShowGroup() { return Ui().SafePrepareToShowCurrentGroupRankedListAsync({}); }
    auto ShowResult() { return Ui().SafePrepareToShowLastPeriodResultRankedListAsync(Season, {}); }
    IClientBundleIndividualLeaderboardUiService& Ui() { return Get<IClientBundleIndividualLeaderboardUiService>(); }
    std::string LogIn() { return ValueOf(Profile().SafeGetUserIdAsync({})); }

    RecordedList list;
};

TEST_F(RankedListTest, TheGroupIsNumberedByPositionAndThePlayersFirstRowSticks) {
    const std::string me = LogIn();
    AnswerOk("/Config/GetReward", R"({"i":[{"rk":1,"rw":"gold"},{"rk":3,"rw":"bronze"}]})");
    AnswerOk(GroupPath, R"({"s":1,"gs":[{"uid":"rude","s":9},{"uid":")" + me + R"(","s":9},{"uid":"ghost"},{"uid":")" +
                            me + R"("}]})");
    AnswerOk("/UserProfile/GetUsersInfo", R"({"u":[{"uid":"rude","n":"Rude","p":"a","bb":true},{"uid":")" + me +
                                              R"(","n":"Me","p":"b","bb":true}]})");

    ASSERT_TRUE(Await(ShowGroup()).IsOk());

    // Rank is the position, so two scores of 9 still give 1 and 2, and rewards are looked up by
    // that rank. A flagged name is hidden except on the player's own rows; "ghost" has no user
    // info and shows its id and no picture. The sticky index is zero-based: 1 is the row of rank
    // 2, the first of the player's two.
    EXPECT_THAT(list.Rows, testing::ElementsAre("1 hidden a gold", "2 Me b ", "3 ghost  bronze", "4 Me b "));
    EXPECT_EQ(list.Sticky, 1);
    EXPECT_EQ(server.Requests("/UserProfile/GetUsersInfo").size(), 1U);
}

TEST_F(RankedListTest, AFinishedPeriodKeepsItsOwnRewardsButNotItsRanks) {
    EXPECT_EQ(ErrorOf(ShowResult()), ResultError::InnerException) << "it does not log in";
    LogIn();
    EXPECT_EQ(ErrorOf(ShowResult()), ResultError::NoResultToDisplay);
    // Both rows arrive with rank 7 and are renumbered 1 and 2, but each keeps the reward from the
    // answer. The player is in neither, so nothing sticks.
    AnswerOk("/Leaderboard/GetLastPeriodResult",
             R"({"st":1,"sc":[{"uid":"x","rk":7,"rw":"first"},{"uid":"y","rk":7,"rw":"second"}]})");

    ASSERT_TRUE(Await(ShowResult()).IsOk());

    EXPECT_THAT(list.Rows, testing::ElementsAre("1 x  first", "2 y  second"));
    EXPECT_EQ(list.Sticky, std::nullopt);
    mayCompete = false;
    EXPECT_EQ(ErrorOf(ShowResult()), ResultError::UserNotEligible);
}

TEST_F(RankedListTest, AFailureIsNamedAndLeavesTheListAlone) {
    server.SetSchedule(services::Schedule::BetweenSeasons);
    EXPECT_EQ(ErrorOf(ShowGroup()), GroupError::SeasonNotFound);
    server.SetSchedule(services::Schedule::Running);
    EXPECT_EQ(ErrorOf(ShowGroup()), GroupError::UserHasNotPlayedThisPeriod);
    AnswerOk(GroupPath, R"({"s":5})");
    EXPECT_EQ(ErrorOf(ShowGroup()), GroupError::SeasonFinished);
    AnswerOk(GroupPath, R"({"s":42})");
    EXPECT_EQ(ErrorOf(ShowGroup()), GroupError::InnerException);
    // Rank 1 has two rewards here, which fails the call instead of letting one of them win.
    AnswerOk("/Config/GetReward", R"({"i":[{"rk":1,"rw":"a"},{"rk":1,"rw":"b"}]})");
    EXPECT_EQ(ErrorOf(ShowGroup()), GroupError::InnerException);
    server.SetFault(services::Fault::Unavailable, GroupPath);
    EXPECT_EQ(ErrorOf(ShowGroup()), GroupError::ServiceUnavailable);

    EXPECT_THAT(list.Rows, testing::ElementsAre("untouched"));
    TakeErrors();
}

}  // namespace
}  // namespace tessary::leaderboard_bundle
