/*
 * Checks which coming feature the end-of-level hint announces, and how the hint looks in the menu.
 * Some tests set the last completed level directly and ask the service for its choice; the others
 * play a level and read the screen. Options are set before Launch, because the language and the
 * config decide what is announced.
 */
#include "economy/testing/economy_test.h"
#include "endgame/brainy/internal/end_game_brainy_service.h"

namespace tessary::endgame {
namespace {

using enum BrainyType;

class BrainyTest : public economy::EconomyTest {
protected:
    // Writes the level straight into the save data, so that no level has to be played; the game
    // must have been launched before.
    BrainyType HintAfter(int level) const {
        Resolve<IReadOnlyReactiveProperty<levels::CurrentUserSaveData>>().Value().UserSaveData->ForceLastCompletedLevel(
            level, "");
        return Resolve<EndGameBrainyService>().GetBrainyType();
    }
};

TEST_F(BrainyTest, AnnouncesTheNextFeatureThatTheLanguageHas) {
    Launch();
    // Each pair sits next to a change: after level 3 the daily reward is still ahead, after level
    // 4 the daily puzzle is next.
    const std::pair<int, BrainyType> hints[] = {{3, DailyReward}, {4, DailyPuzzle},  {9, LexicalIQ},   {10, Profile},
                                                {15, Quiz},       {24, Leaderboard}, {25, StarBooster}};
    for (const auto& [level, hint] : hints) EXPECT_EQ(HintAfter(level), hint) << level;
}

TEST_F(BrainyTest, SkipsTheQuizInALanguageWithoutOne) {
    Options.Locale = "nl_NL";
    Launch();
    // In English level 15 announces the quiz; here the choice moves on to the leaderboard, which
    // English reaches only after level 24.
    EXPECT_EQ(HintAfter(15), Leaderboard);
}

TEST_F(BrainyTest, ComesWithTheEndOfALevelAndGoesWithIt) {
    Launch();
    Play(1);
    EXPECT_TRUE(Shows("Unlocks at level 4"));
    EXPECT_TRUE(IsVisible("BrainDoll"));
    Tap("EndGameMenu/NextLevelButton");
    Until("InGameMenu");
    // Looks for the item itself, since text that is merely hidden would not prove that it was
    // removed.
    EXPECT_FALSE(Item("EndGameMenu/Brainy").TryFind("BrainDoll"));
}

TEST_F(BrainyTest, CountsDownARunningPeriod) {
    Options.Config["daily_bonus_available"] = "false";
    Launch();
    SkipToLevel(26);
    Play(1);
    Wait(1.1);
    EXPECT_TRUE(Shows("Climb before the round ends!"));
    const std::string time = Text(Item("EndGameMenu/Brainy").Find("unlockSubText")).GetText();
    // One digit other than zero is enough: a countdown stuck at 00:00 fails.
    EXPECT_NE(time.find_first_of("123456789"), std::string::npos) << time;
}

class BrainyLanguageTest : public BrainyTest, public testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(, BrainyLanguageTest,
                         testing::Values("en_US", "fr_FR", "de_DE", "it_IT", "es_ES", "pt_BR", "nl_NL", "da_DK"));

// The bubble has one line: a long sentence shrinks there far below the countdown under it.
TEST_P(BrainyLanguageTest, TheRunningPeriodsCallReadsAtItsSize) {
    Options.Locale = GetParam();
    Options.Config["daily_bonus_available"] = "false";
    Launch();
    SkipToLevel(26);
    Play(1);
    Wait(1.1);
    const Node call = Item("EndGameMenu/Brainy").Find("unlockText");
    const std::string text = call.Get("text").AsString();
    const double height = call.Get("contentHeight").AsNumber();
    // Two letters surely fit the line, so their height is that of unshrunk text. If they are 40
    // high, the real sentence must be more than 34.
    call.Set("text", std::string("OK"));
    Step();
    EXPECT_GT(height, 0.85 * call.Get("contentHeight").AsNumber()) << text;
}

}  // namespace
}  // namespace tessary::endgame
