#include "leaderboard/tests/leaderboard_test.h"

namespace tessary::ingame {
namespace {

using RewardsPopupLeaderboard = leaderboard::LeaderboardTest;

TEST_F(RewardsPopupLeaderboard, AResultThatWaitsShowsAsAGiftAndLeadsToTheLeaderboard) {
    Launch();
    Play(1);
    WinPeriod();
    TapWhenReady("EndGameMenu/NextLevelButton");
    PlayUntil("InGameMenu");
    TapWhenReady(GotIt);
    EXPECT_EQ(Item("InGameMenu/RewardsIcon").Get("look").AsString(), "DailyReward");

    Wait(1);
    TapWhenReady("InGameMenu/RewardsButton");
    TapWhenReady("Popups/InGameRewardsPopup/LeaderboardPeriodRewardSectionExposer>CollectButton");
    Until("LeaderboardResult");
    EXPECT_EQ(Menu(), "LeaderboardMenu");
}

}  // namespace
}  // namespace tessary::ingame
