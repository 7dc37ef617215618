/*
 * Checks what the team controllers put into their lists: members, top teams, the ranked teams and
 * members of a period, and teams to join. The fixture binds one recording list for each row type;
 * the tests call the bound functions and then read the rows and the pinned index. Ranks follow
 * position, the player's own row or team is pinned in the ranked lists that contain it, and a
 * failed call leaves the earlier rows. The last test runs the search list in a scene, from the
 * controller to the drawn label.
 */
#include "leaderboard-bundle/team-lists/team_lists.h"

#include "app/game.h"
#include "driver/game_test.h"
#include "leaderboard-bundle/testing/bundle_test.h"

namespace tessary::leaderboard_bundle {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

template <class TRow>
struct ShownList final : ITeamRowList<TRow> {
    void RepopulateList(const std::vector<TRow>& rows, std::optional<int> stickyIndex) override {
        Rows = rows;
        Sticky = stickyIndex;
    }

    // Throws when nothing is pinned or the index is out of range, so a test that expects a pinned
    // row fails here instead of reading a wrong one. The reference holds until the list is filled
    // again.
    const TRow& Pinned() const { return Rows.at(Sticky.value()); }

    std::vector<TRow> Rows;
    std::optional<int> Sticky;
};

class TeamLists : public BundleTest {
protected:
    void InstallBindings(Container& sceneContainer) override {
        sceneContainer.BindValue(GetTeamLeaderboardMemberRewardsFunc(
            [](const auto&) { return FromResult(std::map<int, std::string>{{1, "crown"}}); }));
        BundleTest::InstallBindings(sceneContainer);
        sceneContainer.BindInstance<ITeamRowList<TeamMemberRow>>(members);
        sceneContainer.BindInstance<ITeamRowList<TopTeamRow>>(top);
        sceneContainer.BindInstance<ITeamRowList<RankedTeamRow>>(rankedTeams);
        sceneContainer.BindInstance<ITeamRowList<RankedMemberRow>>(rankedMembers);
        sceneContainer.BindInstance<ITeamRowList<JoinableTeamRow>>(joinable);
        BindTeamMemberListController(sceneContainer);
        BindTeamTopLeaderboardRankedListController(sceneContainer);
        BindTeamLeaderboardRankedListController(sceneContainer);
        BindTeamListController(sceneContainer);
    }

    auto ShowMembers() { return Get<SafePrepareToShowCurrentTeamMembersListFunc>()({}); }
    auto ShowTop() { return Get<SafePrepareToShowTopLeaderboardRankedListFunc>()({}); }
    auto ShowGroup(int season, std::optional<int> rewards = {}) {
        return Get<SafePrepareToShowCurrentTeamGroupRankedListFunc>()(season, rewards, {});
    }
    auto ShowResult(int season) { return Get<SafePrepareToShowLastPeriodTeamResultRankedListFunc>()(season, {}); }
    auto ShowSuggestions() { return Get<SafePrepareToShowSuggestedTeamsListFunc>()(10, backend::Language::French, {}); }
    auto Search(std::string name) { return Get<SafePrepareToShowSearchedByNameTeamsListFunc>()(std::move(name), {}); }
    std::string PlayerId() { return ValueOf(Profile().SafeGetUserIdAsync({})); }

    ShownList<TeamMemberRow> members;
    ShownList<TopTeamRow> top;
    ShownList<RankedTeamRow> rankedTeams;
    ShownList<RankedMemberRow> rankedMembers;
    ShownList<JoinableTeamRow> joinable;
};

TEST_F(TeamLists, MembersAreNumberedWithThePlayerPinnedAndStayAfterAFailure) {
    EXPECT_EQ(ErrorOf(ShowMembers()), PrepareToShowCurrentTeamMembersListError::NotInTeam);
    server.SetPlayersTeam("team-1");
    ASSERT_FALSE(Await(ShowMembers()).IsErr());
    ASSERT_THAT(members.Rows, SizeIs(4));
    EXPECT_EQ(members.Pinned().MemberInfo.UserId, PlayerId());
    // The rank starts at one, so 4 of 4 is the last row.
    EXPECT_EQ(members.Pinned().Rank, 4);
    EXPECT_THAT(members.Rows[0].PictureId, HasSubstr("Default_"));

    server.SetFault(services::Fault::ServerError);
    const auto error = Await(ShowMembers()).UnsafeGetErr();
    EXPECT_EQ(error.Error, PrepareToShowCurrentTeamMembersListError::InnerException);
    // An error status from the server is reported as InnerException without an exception attached,
    // so callers must not assume there is one to read.
    EXPECT_FALSE(error.InnerException);
    EXPECT_THAT(members.Rows, SizeIs(4));
    TakeErrors();
}

TEST_F(TeamLists, TheTopListNeedsNoTeamAndNamesUnknownTeamsByTheirId) {
    using Error = PrepareToShowTopLeaderboardRankedListError;
    const std::string path = "/TeamLeaderboard/GetTopLeaderboard";
    ASSERT_FALSE(Await(ShowTop()).IsErr());
    EXPECT_THAT(top.Rows, SizeIs(12));
    EXPECT_EQ(top.Sticky, std::nullopt);

    server.SetPlayersTeam("team-2");
    // Ranks 7 and 8 in the answer give way to positions 1 and 2. No team is known as "gone", so
    // its id serves as the name and its picture is empty; team-2 gets its real name and is pinned
    // as the player's team.
    AnswerOk(path, R"({"s":2,"ts":[{"uid":"gone","rk":7,"s":9},{"uid":"team-2","rk":8,"s":9}]})");
    ASSERT_FALSE(Await(ShowTop()).IsErr());
    EXPECT_THAT(top.Rows[0], FieldsAre(1, "gone", 9, "gone", ""));
    EXPECT_THAT(top.Pinned(), FieldsAre(2, "team-2", 9, testing::Ne("team-2"), "Default_01"));

    // The first element spells out std::pair because the list's type is deduced from it; the
    // others are converted to that type.
    for (const auto& [status, error] :
         {std::pair{3, Error::NotEnabled}, {99, Error::Error}, {42, Error::InnerException}}) {
        AnswerOk(path, fmt::format(R"({{"s":{}}})", status));
        EXPECT_EQ(ErrorOf(ShowTop()), error);
    }
    EXPECT_THAT(top.Rows, SizeIs(2));
    mayUseTeams = false;
    EXPECT_EQ(ErrorOf(ShowTop()), Error::UserNotEligible);
}

TEST_F(TeamLists, TheLeaderboardFillsTeamsThenMembersForBothPeriods) {
    using GroupError = PrepareToShowCurrentTeamGroupRankedListError;
    using ResultError = PrepareToShowLastPeriodTeamResultRankedListError;
    const auto current = ValueOf(Seasons().SafeGetCurrentSeasonInfoAsync(LeaderboardType::Team, {}));
    const int season = current.Season.Id;
    EXPECT_EQ(ErrorOf(ShowGroup(season)), GroupError::NotInTeam);
    EXPECT_EQ(ErrorOf(ShowResult(season)), ResultError::NotInTeam);

    server.SetPlayersTeam("team-1");
    // This answer serves the next ShowGroup alone; the later ones get the test server's own group.
    AnswerOk("/TeamLeaderboard/GetCurrentGroup", R"({"s":7})");
    EXPECT_EQ(ErrorOf(ShowGroup(season)), GroupError::TeamHasNotPlayedThisPeriod);
    EXPECT_EQ(ErrorOf(ShowResult(season)), ResultError::NoResultToDisplay);
    EXPECT_THAT(rankedTeams.Rows, IsEmpty());

    ASSERT_FALSE(Await(ShowGroup(season)).IsErr());
    EXPECT_EQ(rankedTeams.Pinned().TeamId, "team-1");
    // Without a reward id the row has no reward. The second call passes the id of the current
    // period, and the same row gets one.
    EXPECT_EQ(rankedTeams.Rows[0].Reward, "");
    EXPECT_GE(rankedTeams.Rows[0].LastPlayedTimeStamp, 0);
    ASSERT_FALSE(Await(ShowGroup(season, current.CurrentPeriod->RewardId)).IsErr());
    EXPECT_NE(rankedTeams.Rows[0].Reward, "");

    // The player comes first in this member list but has rank 2, so finding "gone" in the first
    // row shows that members are sorted.
    AnswerOk("/TeamLeaderboard/GetLastPeriodResult",
             fmt::format(R"({{"st":1,"ts":[{{"uid":"team-1","rk":5,"s":8,"rw":"cup"}}],"ms":[
                             {{"uid":"{}","rk":2,"s":3,"rw":"unused","st":2}},{{"uid":"gone","rk":1,"s":5,"st":1}}]}})",
                         PlayerId()));
    ASSERT_FALSE(Await(ShowResult(season)).IsErr());
    EXPECT_EQ(rankedTeams.Pinned().Rank, 1);
    EXPECT_EQ(rankedTeams.Pinned().Reward, "cup");
    // The answer for a finished period gives no last played time, which the row marks with -1.
    EXPECT_EQ(rankedTeams.Pinned().LastPlayedTimeStamp, -1);
    EXPECT_EQ(rankedMembers.Rows[0].Reward, "crown");
    EXPECT_EQ(rankedMembers.Rows[0].DisplayName, "gone");
    // Member rewards ignore the answer: the text "unused" is dropped, and the fixture's table has
    // an entry for rank 1 alone. Teams do take theirs from the answer, as "cup" shows.
    EXPECT_EQ(rankedMembers.Pinned().Reward, "");
    EXPECT_EQ(rankedMembers.Pinned().Status, backend::MemberScoreStatus::NotAllowed);
}

TEST_F(TeamLists, SuggestionsAndSearchesShareOneListWithoutAPinnedRow) {
    ASSERT_FALSE(Await(ShowSuggestions()).IsErr());
    ASSERT_FALSE(joinable.Rows.empty());
    EXPECT_NE(joinable.Rows[0].OwnerDisplayName, joinable.Rows[0].TeamBasicInfo.OwnerId);
    // A search without matches is a success that empties the list, unlike a failure, which leaves
    // it alone.
    ASSERT_FALSE(Await(Search("nobody")).IsErr());
    EXPECT_THAT(joinable.Rows, IsEmpty());
    ASSERT_FALSE(Await(Search("owl")).IsErr());

    server.SetPlayersTeam("team-1");
    EXPECT_EQ(ErrorOf(ShowSuggestions()), PrepareToShowSuggestedTeamsListError::AlreadyInTeam);
    ASSERT_THAT(joinable.Rows, SizeIs(1));
    EXPECT_EQ(joinable.Rows[0].TeamBasicInfo.Name, "Night Owls");
    EXPECT_EQ(joinable.Sticky, std::nullopt);
}

using TeamListOnScreen = GameTest;

TEST_F(TeamListOnScreen, ShowsTheModelsThatTheGameMakes) {
    Engine::Options game = app::DescribeGame();
    // The last scene is replaced by one that holds just a RecyclerView. Its objectName must equal
    // the name given to the list installer below, which ties the two together.
    game.Scenes.back() = {
        R"(MainScene { RecyclerView { objectName: "Teams"; anchors.fill: parent; row: Label { height: 60 } } })",
        [](Container& container) {
            container.Install<app::MainSceneInstaller>();
            // The existing eligibility check is removed before the one that says yes is bound, so
            // the search is not refused by it.
            container.Unbind<GetTeamUserEligibilityFunc>();
            container.BindValue(GetTeamUserEligibilityFunc([](const auto&) { return FromResult(true); }));
            container.BindValue(CreateJoinableTeamItemModelFromWebServicesInfosFunc<std::string>(
                [](const JoinableTeamRow& row) { return "Join " + row.TeamBasicInfo.Name; }));
            container.Install<BundleTeamListUiInstaller<SceneComponent, std::string>>("Teams");
        }};
    Start(game);
    Until("InGameMenu");
    // The view updater is set before the search, so that rows can show their model once they
    // arrive.
    Resolve<ui::ItemAsyncRecycler<SceneComponent, std::string>>("Teams").UpdateItemView = [](const auto& item) {
        item.View.Set("text", item.Model);
    };
    (*Resolve<ClientBundleTeamUiService>().SafePrepareToShowSearchedByNameTeamsList)("owl", {}).Forget();
    // The search was only started, so the game is stepped until its row is drawn.
    EXPECT_TRUE(StepUntil([this] { return Shows("Join Night Owls"); }, 5));
}

}  // namespace

// No screen uses these yet; this keeps them compiling.
template struct BundleTeamMemberListUiInstaller<SceneComponent, std::string>;
template struct BundleTeamTopLeaderboardListUiInstaller<SceneComponent, std::string>;
template struct BundleTeamLeaderboardListUiInstaller<SceneComponent, std::string, SceneComponent, std::string>;

}  // namespace tessary::leaderboard_bundle
