/*
 * Reads teams, their leagues and their past results through the team clients, and checks the order
 * in which members and teams come back. One test walks through the local services' own data as a
 * logged-in player, first without a team and then in one. The others plant replies in a scrambled
 * order, so that the sorting must come from the client.
 */
#include "backend/tests/clients_test.h"

namespace tessary::backend {
namespace {

class TeamTest : public ClientsTest {
protected:
    // The base fixture has to be set up before LogIn can use it. Every test here therefore starts
    // with a player.
    void SetUp() override {
        ClientsTest::SetUp();
        LogIn();
    }
};

TEST_F(TeamTest, ReadsATeamItsLeagueAndTheNamesOfItsRivals) {
    EXPECT_FALSE(Await(Teams().GetCurrentTeamInfoAsync("g", {})).TeamInfo);
    server.SetPlayersTeam("team-2");
    const TeamInfoWithMembers team = *Await(Teams().GetCurrentTeamInfoAsync("g", {})).TeamInfo;
    EXPECT_EQ(team.BasicInfo.Name, "Night Owls");
    EXPECT_EQ(team.BasicInfo.MinLevelToJoin, 20);
    EXPECT_EQ(team.BasicInfo.CreateDate, DateTime(2024, 1, 1));
    EXPECT_THAT(team.Members, SizeIs(team.BasicInfo.MemberCount));
    EXPECT_EQ(team.Members.back().UserId, Auth().GetUserId());

    const auto group = Await(TeamLeaderboard().GetCurrentGroupAsync("g", TeamSeason, "team-2", {}));
    // The matcher sorts a copy in descending order and compares it with the untouched list, so it
    // passes only if the scores already came that way.
    EXPECT_THAT(Each(group.TeamScores, &TeamScore::Score),
                testing::WhenSortedBy(std::greater(), Each(group.TeamScores, &TeamScore::Score)));
    Await(Teams().GetTeamsMinimalInfoAsync("g", {"team-2"}, {}));
    // Team-2 was already asked for alone, and must still appear beside the newly requested team-1.
    // The unknown id is left out without an error.
    const auto names = Await(Teams().GetTeamsMinimalInfoAsync("g", {"team-1", "team-2", "nobody"}, {})).Teams;
    EXPECT_THAT(Each(names, &TeamMinimalInfo::Name), ElementsAre("Night Owls", "Word Weavers"));

    // Moves the clock on so that a period lies behind and has a result to read.
    SetTime(DateTime(2027, 3, 5));
    const auto result = Await(TeamLeaderboard().GetLastPeriodResultAsync("g", TeamSeason, "team-2", {}));
    EXPECT_EQ(result.Status, PeriodTeamResultStatus::Ok);
    EXPECT_THAT(result.TeamScores, SizeIs(12));
    EXPECT_THAT(result.MemberScores.at(0).Reward, HasSubstr("r1a"));
    EXPECT_EQ(Await(TeamLeaderboard().GetTopLeaderboardAsync("g", "team-2", {})).TeamScores.at(0).Rank, 1);
}

// The highest level comes first, and the smaller "adt" settles a tie: b and c are both at level 7,
// but c arrived at 10 and b at 20.
TEST_F(TeamTest, MembersAreOrderedByLevelThenArrival) {
    AnswerOk("/Team/GetCurrentTeamMembers",
             R"({"s":1,"m":[{"uid":"a","l":3,"adt":50},{"uid":"b","l":7,"adt":20},{"uid":"c","l":7,"adt":10}]})");
    EXPECT_THAT(Each(Await(Teams().GetCurrentTeamMembersAsync("g", {})).Members, &TeamMember::UserId),
                ElementsAre("c", "b", "a"));
}

TEST_F(TeamTest, MembersWhoMayNotPlayOrHaveNoRankComeLast) {
    AnswerOk("/TeamLeaderboard/GetCurrentGroup",
             R"({"s":1,"ms":[{"uid":"barred","s":90,"st":2},{"uid":"early","s":10.9,"lp":1,"st":1},
        {"uid":"late","s":10.2,"lp":2,"st":1},{"uid":"best","s":11,"st":1}]})");
    // Only whole points count in the order: 10.9 and 10.2 tie at 10, so the larger "lp" puts late
    // before early. Status 2 sends barred to the end despite its 90.
    EXPECT_THAT(Each(Await(TeamLeaderboard().GetCurrentGroupAsync("g", TeamSeason, "t", {})).MemberScores,
                     &MemberScore::UserId),
                ElementsAre("best", "late", "early", "barred"));

    AnswerOk("/TeamLeaderboard/GetLastPeriodResult",
             R"({"st":1,"ms":[{"rk":2,"st":2},{"rk":3,"st":1},{"rk":-1,"st":1},{"rk":1,"st":1},{"rk":0,"st":1}]})");
    // Rank 0 sorts before 1, but -1 means no rank and follows the ranked members. The member with
    // status 2 comes after even that one, whatever its rank.
    EXPECT_THAT(Each(Await(TeamLeaderboard().GetLastPeriodResultAsync("g", TeamSeason, "t", {})).MemberScores,
                     &RankedMemberScore::Rank),
                ElementsAre(0, 1, 3, -1, 2));
}

}  // namespace
}  // namespace tessary::backend
