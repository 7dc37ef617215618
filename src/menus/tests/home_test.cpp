/*
 * Plays the real game from its home menu and checks where the buttons, tutorials and popups lead.
 * Tests set their options before the launch, then tap by node path and wait for a menu or popup to
 * appear. A restart keeps the saved progress, which is how first-time behaviour is told apart from
 * later launches.
 */
#include "debug/cheats/cheat_streams.h"
#include "economy/currencies/currencies.h"
#include "menus/home/splash_menu_signals.h"
#include "menus/navigation/level_navigation.h"
#include "menus/tests/menus_game_test.h"
#include "platform/engine/services.h"

namespace tessary::menus {
namespace {

class HomeTest : public MenusGameTest {
protected:
    void CompleteLevels(int count) {
        // Writes the progress directly instead of playing. The home menu then offers the level
        // after it: a count of 2 shows "Level 3".
        Resolve<debug::IDebugConsoleLastCompletedLevelIdController>().SetLastLevelIndex(count);
    }

    bool ShowsTextWith(std::string_view part) const {
        return std::ranges::any_of(Texts(), [&](const driver::Seen& text) { return text.Name.contains(part); });
    }
};

TEST_F(HomeTest, OnlyTheFirstLaunchGoesStraightIntoALevel) {
    // Drops the fixture's setting that keeps a first launch at home, so the default behaviour is
    // tested.
    Options.Config.clear();
    Start();
    Until("InGameMenu");
    Restart();
    Until("SplashMenu");
    // The level was entered but not won, so home still offers it.
    EXPECT_TRUE(Shows("Level 1"));

    Tap("SplashMenu/PlayButton");
    Until("InGameMenu");
}

TEST_F(HomeTest, TheMainRoadLeadsFromLevelToLevelAndHome) {
    StartAtHome();
    Play(1);
    EXPECT_EQ(Menu(), "EndGameMenu");
    Click("EndGameMenu/NextLevelButton");
    Until("InGameMenu");
    EXPECT_EQ(Resolve<ICurrentLevelStream>().FirstAsync({}).Result()->LevelIndex(), 2);

    // The argument is a number of levels, not a level index: this wins levels 2 and 3. The next
    // button then enters level 4, which is left unfinished, and so home shows "Level 4" at the
    // end.
    Play(2);
    Click("EndGameMenu/NextLevelButton");
    Until("InGameMenu");
    Wait(4);
    Click("Foreground/MessageBox/GotItButton");  // The video button comes with this level.
    Wait(1);
    Click("InGameMenu/HomeButton");
    Until("SplashMenu");
    EXPECT_TRUE(Shows("Level 4"));
}

TEST_F(HomeTest, ALockedButtonNamesItsLevelAndUnlocksThere) {
    Options.Config["daily_puzzle_min_level"] = "2";
    StartAtHome();
    // One completed level is still below the minimum of 2, so the tap only explains the lock.
    // Completing the second reaches the minimum and unlocks the button without a relaunch.
    CompleteLevels(1);
    Click("SplashMenu/DailyPuzzleButton");
    Wait(1);
    EXPECT_TRUE(ShowsTextWith("Complete level 2 to unlock"));
    EXPECT_FALSE(Shows("NEW"));
    EXPECT_EQ(Menu(), "SplashMenu");

    CompleteLevels(2);
    Wait(0.1);
    EXPECT_FALSE(IsVisible("SplashMenu/DailyPuzzleButton/Lock"));
    EXPECT_TRUE(Shows("NEW"));
    EXPECT_TRUE(Shows("Level 3"));
}

TEST_F(HomeTest, AFirstFreeSpinIsPointedOutAndLeadsToTheWheel) {
    Options.Config["daily_bonus_min_level_to_show"] = "1";
    StartAtHome();
    // Subscribes before the tap, so the request can't be missed. It must still be pending after
    // the wait, which shows that the tutorial only points at the button and doesn't open the
    // wheel.
    const auto request = Resolve<IObservable<WantToShowDailyRewardPopupFromSplashMenu>>().FirstAsync({});
    Wait(2);
    EXPECT_TRUE(Shows("FREE"));
    EXPECT_FALSE(CanTap("SplashMenu/PlayButton"));
    EXPECT_FALSE(request.IsCompleted());

    Tap("SplashMenu/DailyRewardButton");
    EXPECT_TRUE(StepUntil([&] { return request.IsSucceeded(); }, 2));
}

TEST_F(HomeTest, TheWheelCanOpenByItselfWhileASpinIsFree) {
    Options.Config["daily_bonus_min_level_to_show"] = "1";
    Options.Config["daily_bonus_display_automatically"] = "true";
    StartAtHome();
    Wait(2);
    EXPECT_EQ(Popup(), "") << "the tutorial comes first";
    Click("SplashMenu/DailyRewardButton");
    Until("DailyReward");

    // The tutorial has been followed and the spin is still unused, so this launch opens the wheel
    // with no tap.
    Restart();
    Until("DailyReward");
    EXPECT_FALSE(CanTap("SplashMenu/PlayButton"));
}

TEST_F(HomeTest, EachButtonLeadsToItsFeatureAndTheBackKeyHomeAgain) {
    // Turns the daily bonus off, because its tutorial would block the other buttons.
    Options.Config["daily_bonus_available"] = "false";
    Options.Config["lexical_iq_availability_min_level"] = "0";
    StartAtHome();
    const auto visit = [this](std::string_view button, std::string_view destination) {
        Click(button);
        Until(destination);
        // Lets the destination finish opening before the back key. A popup that is still opening
        // can't be closed, and menu requests during a transition are dropped.
        Wait(2);
        Back();
        Until("SplashMenu");
        WaitForPopupsToClose();
    };
    visit("SplashMenu/LexicalIQBButton", "LexicalIQProfile");
    for (const auto& [entry, destination] : {std::pair{"BurgerMenu/AchievementButton", "Achievements"},
                                             {"BurgerMenu/ThemeButton", "ThemeMenu"},
                                             {"BurgerMenu/OptionsButton", "OptionMenu"}}) {
        OpenBurger();
        visit(entry, destination);
    }
    EXPECT_EQ(Popup(), "");
    EXPECT_TRUE(CanTap("SplashMenu/PlayButton"));
}

TEST_F(HomeTest, TheProfileTutorialIsDueUntilItHasBeenFollowed) {
    Options.Config["daily_bonus_available"] = "false";
    Options.Config["profile_unlock_level"] = "0";
    // Starts the game again over the same saved data, so a second call acts as a relaunch.
    const auto relaunchShowsTutorial = [this] {
        StartAtHome();
        Wait(2);
        return ShowsTextWith("Your profile is unlocked!");
    };
    EXPECT_TRUE(relaunchShowsTutorial());
    EXPECT_FALSE(CanTap("SplashMenu/PlayButton"));
    // Seeing the tutorial isn't enough to end it. Only the tap on the profile button below does,
    // as the last relaunch checks.
    EXPECT_TRUE(relaunchShowsTutorial());

    const auto request = Resolve<IObservable<WantToDisplayProfileMenuFromSplashMenu>>().FirstAsync({});
    Tap("SplashMenu/ProfileButton");
    EXPECT_TRUE(StepUntil([&] { return request.IsSucceeded(); }, 2));
    EXPECT_FALSE(relaunchShowsTutorial());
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
    // The back key answers the quit question with no: the popup closes and the game keeps running.
    Back();
    WaitForPopupsToClose();
    EXPECT_EQ(Popup(), "");
    EXPECT_FALSE(GetEngine().HasQuit());

    Back();
    Until("ApplicationQuit");
    Tap("Popup/Choice/AcceptButton");
    EXPECT_TRUE(StepUntil([this] { return GetEngine().HasQuit(); }, 2));
}

TEST_F(HomeTest, TheCoinCounterAndALackOfCoinsOpenTheShopWhichLeadsBack) {
    StartAtHome();
    Click("ForegroundMenu/ShopButton");
    Until("ShopMenu");
    Back();
    Until("SplashMenu");
    WaitForPopupsToClose();

    CompleteLevels(5);
    Click("SplashMenu/PlayButton");
    Until("InGameMenu");
    Wait(5);
    // Asks for far more coins than the player owns. The failed spend opens the shop over the
    // running level, so its back button returns to InGameMenu and not to home.
    Resolve<economy::ICurrenciesBalanceController>().TryTransaction(
        economy::CurrencyType::Coins, economy::CurrencyUpdateReason::SpendForBonusRevealWord, -100'000);
    Until("ShopMenu");
    Click("ShopMenu/BackButton");
    Until("InGameMenu");
}

}  // namespace
}  // namespace tessary::menus
