/*
 * Reads the rows of the leaderboard list after canned replies about other players, to check that a
 * name from the server is cut to the length limit set for the player's own.
 */
#include "leaderboard/menu/internal/leaderboard_rows.h"
#include "leaderboard/tests/leaderboard_test.h"

namespace tessary::leaderboard {
namespace {

using testing::HasSubstr;

class ServerRepliesTest : public LeaderboardTest {
protected:
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (const auto& row : Resolve<LeaderboardRankedRecycler>("LeaderboardMenu/List").Data()) {
            names.push_back(row.DisplayName);
        }
        return names;
    }
};

TEST_F(ServerRepliesTest, AnotherPlayersNameIsShownNoLongerThanAPlayerMayChooseOne) {
    // Set before the launch. The name of 5000 letters is cut to 12, and "Bob" stays whole.
    Options.Config[levels::DefaultConfigKeys::ProfileMaxCharacter] = "12";
    Launch();
    Score(1);
    AnswerOk("/Leaderboard/GetCurrentGroup", R"({"s":1,"gs":[{"uid":"a","s":13.5},{"uid":"b","s":12.5}]})");
    AnswerOk("/UserProfile/GetUsersInfo",
             R"({"u":[{"uid":"a","n":")" + std::string(5000, 'A') + R"("},{"uid":"b","n":"Bob"}]})");
    OpenMenu();
    Until("LeaderboardMenu/List");
    EXPECT_THAT(ShownNames(), testing::ElementsAre(std::string(12, 'A'), "Bob"));
    // The canned users come without a picture, which is logged but does not keep their rows from
    // the list.
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("no avatar")));
}

}  // namespace
}  // namespace tessary::leaderboard
