/*
 * Tests the debug panel itself rather than single cheats: who can open it, how it closes, the
 * order of its pages, and what it does with failing options and bad input. The tests use the
 * fixture's helpers to tap and type as a tester would, and look at the screen or the bound
 * services for the result. The last ones check that the panel stays in step with the game through
 * level changes and a reload.
 */
#include "debug/fake-users/fake_users.h"
#include "debug/options/debug_console_options.h"
#include "debug/tests/debug_panel_test.h"

namespace tessary::debug {
namespace {

using namespace testing;
using economy::CurrencyType;

TEST_F(DebugPanelTest, ProductionHasTheCheatsButNoWayToThem) {
    // Overrides the fixture's development setting and must come before the start.
    Options.Dev = false;
    StartAtHome();
    TogglePanel();
    EXPECT_FALSE(IsVisible("DebugPanel"));
    EXPECT_FALSE(IsVisible("DebugCorner"));
    EXPECT_FALSE(GetEngine().SceneContainer().HasBinding<FakeUserGameIdProvider>());

    // The cheat controller is bound even here and works when called from code; only the panel and
    // the fake user id are absent.
    Resolve<IDebugConsoleCurrenciesController>().SetCurrencyValue(CurrencyType::Coins, 7);
    EXPECT_EQ(Balance(CurrencyType::Coins), 7);
}

TEST_F(DebugPanelTest, ThreeQuickTapsOnTheCornerLoadItAndTheBackKeyIsItsOwn) {
    StartAtHome();
    // Three taps a second apart are too slow to count as one gesture. The check after them looks
    // for the panel object itself, so it must not even have been loaded.
    for (int tap = 0; tap < 3; ++tap) {
        Tap("DebugCorner");
        Wait(1);
    }
    EXPECT_FALSE(Item("DebugCorner").Parent().TryFind("DebugPanel"));

    for (int tap = 0; tap < 3; ++tap) Tap("DebugCorner");
    Click("DebugPage/1 - Shop");
    // Back goes up one level at a time: from the page to the list, then out of the panel. The game
    // sees neither press, and only the next one brings up its quit popup.
    Back();
    Wait(0.5);
    EXPECT_TRUE(CanTap("DebugPage/General"));
    Back();
    Wait(1);
    EXPECT_FALSE(IsVisible("DebugPanel"));
    EXPECT_EQ(Popup(), "");
    Back();
    Until("ApplicationQuit");
}

TEST_F(DebugPanelTest, TheCategoriesComeInOrdinalOrder) {
    StartAtHome();
    std::vector<std::string> labels;
    for (const OptionPage& page : Resolve<DebugConsoleOptions>().Pages()) labels.push_back(page.Label);
    // Ordinal order compares character codes, so A/B Testing comes before Achievements because the
    // slash sorts before letters. General has no prefix and stands first.
    EXPECT_THAT(labels,
                ElementsAre("General", "1 - A/B Testing", "1 - Achievements", "1 - Acquisition",
                            "1 - Animation Rewards", "1 - AppLovin Max", "1 - Avatar Collection", "1 - Daily Rewards",
                            "1 - Leaderboard", "1 - LevelDesign", "1 - Lexical IQ", "1 - Missions", "1 - Popups",
                            "1 - Premium Daily Reward", "1 - Quiz", "1 - SaveData", "1 - Shop", "1 - Tutorials"));
}

TEST_F(DebugPanelTest, AnOptionThatThrowsIsReportedAndThePanelLivesOn) {
    StartAtHome();
    OpenPage("Tutorials");
    Use("SetEndGameMultiplyScoreTutorialAsNotShown");
    Step();
    const std::string error = "SetEndGameMultiplyScoreTutorialAsNotShown: not implemented";
    EXPECT_THAT(TakeErrors(), ElementsAre(error));
    EXPECT_TRUE(Shows(error));

    OpenPage("General");
    // One text with a trailing letter, one too large for a 32-bit integer and one with a fraction.
    // Each is refused whole, so the coins stay at 200 rather than becoming 12 or 1.
    for (const char* text : {"12x", "99999999999", "1.5"}) {
        Edit("Coins", text);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not a valid number"))) << text;
        EXPECT_EQ(ValueOf("Coins"), "200");
    }
    Use("Coins>More");
    EXPECT_EQ(Balance(CurrencyType::Coins), 201);
}

TEST_F(DebugPanelTest, TheLastCompletedLevelJumpsThereAndFollowsAutomaticPlay) {
    StartAtHome();
    OpenPage("General");
    // With level 1 as the last completed, the game enters level 2. Once automatic play has
    // finished that one, the field must read 2 without the page being opened again.
    Edit("LastCompletedLevelIndex", "1");
    TogglePanel();
    Enter();
    EXPECT_EQ(Level().Index, 2);

    OpenPage("General");
    Edit("DelayBetweenWordsInSeconds", "0.1");
    Use("AutoplayEnabled");
    EXPECT_TRUE(StepUntil([this] { return ValueOf("LastCompletedLevelIndex") == "2"; }));
}

TEST_F(DebugPanelTest, ReloadingTheGameGivesANewPanel) {
    StartAtHome();
    OpenPage("SaveData");
    Use("ReloadGame");
    // SplashMenu is still up when the option is tapped, so the test first waits for the menu to
    // go. Waiting for SplashMenu alone could succeed before the reload.
    ASSERT_TRUE(StepUntil([this] { return Menu().empty(); }));
    Until("SplashMenu");
    EXPECT_FALSE(IsVisible("DebugPanel"));
    OpenPage("General");
    EXPECT_EQ(ValueOf("Coins"), "200");
}

}  // namespace
}  // namespace tessary::debug
