#include "debug/cheats/cheat_streams.h"
#include "menus/tests/menus_game_test.h"
#include "platform/engine/services.h"

namespace tessary::menus {
namespace {

class HomeTest : public MenusGameTest {
protected:
    void CompleteLevels(int count) {
        Resolve<debug::IDebugConsoleLastCompletedLevelIdController>().SetLastLevelIndex(count);
    }

    bool ShowsTextWith(std::string_view part) const {
        return std::ranges::any_of(Texts(), [&](const driver::Seen& text) { return text.Name.contains(part); });
    }
};

TEST_F(HomeTest, OnlyTheFirstLaunchGoesStraightIntoALevel) {
    Options.Config.clear();
    Start();
    Until("InGameMenu");
    Restart();
    Until("SplashMenu");
    EXPECT_TRUE(Shows("Level 1"));

    Tap("SplashMenu/PlayButton");
    Until("InGameMenu");
}

TEST_F(HomeTest, ALockedButtonNamesItsLevelAndUnlocksThere) {
    Options.Config["daily_puzzle_min_level"] = "2";
    StartAtHome();
    CompleteLevels(1);
    Click("SplashMenu/DailyPuzzleButton");
    Wait(1);
    EXPECT_TRUE(ShowsTextWith("Complete level 2 to unlock"));
    EXPECT_FALSE(Shows("NEW"));
    EXPECT_EQ(Menu(), "SplashMenu");

    CompleteLevels(2);
    Wait(0.1);
    EXPECT_FALSE(Item("SplashMenu/DailyPuzzleButton").Get("locked").AsBool());
    EXPECT_TRUE(Shows("NEW"));
    EXPECT_TRUE(Shows("Level 3"));
}

TEST_F(HomeTest, TheBackKeyClosesTheBurgerMenuAndThenAsksBeforeQuitting) {
    StartAtHome();
    OpenBurger();
    Back();
    Wait(1);
    EXPECT_FALSE(IsVisible("BurgerMenu/Canvas"));
    EXPECT_EQ(Popup(), "");

    Back();
    Until("ApplicationQuit");
    Back();
    WaitForPopupsToClose();
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(GetEngine().HasQuit());

    Back();
    Until("ApplicationQuit");
    Tap("Popup/Choice/AcceptButton");
    EXPECT_TRUE(StepUntil([this] { return GetEngine().HasQuit(); }, 2));
}

TEST_F(HomeTest, TheShopLeadsBackToWhereItWasOpened) {
    StartAtHome();
    Click("ForegroundMenu/ShopButton");
    Until("ShopMenu");
    Back();
    Until("SplashMenu");
    WaitForPopupsToClose();

    Click("SplashMenu/PlayButton");
    Until("InGameMenu");
    Wait(3);
    Resolve<ICurrentMenuStateController>().TransitionToMenu(MenuType::ShopMenu);
    Until("ShopMenu");
    Click("ShopMenu/BackButton");
    Until("InGameMenu");
}

}  // namespace
}  // namespace tessary::menus
