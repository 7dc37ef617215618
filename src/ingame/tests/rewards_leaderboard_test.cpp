/*
 * Plays through one leaderboard period and follows its waiting result from the rewards button
 * inside a level, through the rewards popup, to the leaderboard menu.
 */
#include "leaderboard/tests/leaderboard_test.h"

namespace tessary::ingame {
namespace {

using RewardsPopupLeaderboard = leaderboard::LeaderboardTest;

TEST_F(RewardsPopupLeaderboard, AResultThatWaitsShowsAsAGiftAndLeadsToTheLeaderboard) {
    Launch();
    Play(1);
    // Play(1) has to come before this jump: an hour past the end of the period, its result is
    // already waiting when the level opens.
    SetClock(EndOfFirstPeriod.AddHours(1));
    PlayUntil("InGameMenu");
    Until(GotIt);
    EXPECT_EQ(Item("InGameMenu/RewardsIcon").Get("look").AsString(), "DailyReward");
    Wait(1);
    Tap(GotIt);
    Wait(1);
    TapWhenReady("InGameMenu/RewardsButton");
    Until("InGameRewards");
    TapWhenReady("Popups/InGameRewardsPopup/LeaderboardPeriodRewardSectionExposer>CollectButton");
    Until("LeaderboardResult");
    EXPECT_EQ(Menu(), "LeaderboardMenu");
}

}  // namespace
}  // namespace tessary::ingame
