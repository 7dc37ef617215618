/*
 * Drives the treasure chest through played levels, taps and booked coins, then checks the balance
 * of `Safe`, the texts on screen and the saved tutorial step. `StartWith` brings a test into a
 * level with a chosen balance, and `Collect` sends coins at the chest without a word being traced.
 * Config values are set before the launch or relaunch that is to read them.
 */
#include "endgame/chest/treasure_chest.h"

#include "economy/testing/economy_test.h"

namespace tessary::endgame {
namespace {

using enum economy::CurrencyType;

constexpr const char* Chest = "InGame/BonusButton/TreasureChest";
// It holds 3 once the three tooltips of the introduction have been shown; 4 stands for a player
// who knows the chest.
constexpr const char* CompletedStep = "treasure_chest_completed_step";
constexpr int FirstGoldenLevel = 18;

class TreasureChest : public economy::EconomyTest {
protected:
    // Needs at least one played level, because the button it taps belongs to the menu at the end
    // of a level.
    void EnterLevelAfter(int levels) {
        Play(levels);
        Tap("EndGameMenu/NextLevelButton");
        Until("InGameMenu");
    }

    /// In a level, with a chest that the player knows already.
    void StartWith(int coins) {
        Launch();
        PrefsHelper::SetAndSaveInt(CompletedStep, 4);
        Book(Safe, coins);
        EnterLevelAfter(1);
        Wait(4);
    }

    // The balance changes in `CollectCoins`, before the returned flight has run. The vector
    // repeats a single icon node, so `coins` sets the number of coins and not of nodes.
    Tween Collect(int coins) {
        const Node coin = Template::Named("Icon").Instantiate(Item("Foreground/TreasureCoinsContainer"));
        const std::vector found(coins, CoinToCollect{coin});
        auto& chest = Resolve<ITreasureChestController>();
        chest.CollectCoins(found);
        return chest.GetCollectCoinsAnimation(found);
    }

    bool LidIsOpen() const { return Item(Chest).Get("lidOpen").AsBool(); }
};

TEST_F(TreasureChest, TheFirstGoldenWordIntroducesItAndFillsIt) {
    Options.Config["treasure_chest_min_value"] = "2";
    Launch();
    // Recording starts before the levels are played, so that no tooltip is missed.
    Recorder<int> tooltips(
        Resolve<IObservable<TreasureChestTooltipOpened>>().Select(&TreasureChestTooltipOpened::TooltipStepNumber));
    Play(FirstGoldenLevel);

    EXPECT_EQ(tooltips.Values, (std::vector{1, 2, 3}));
    EXPECT_EQ(PreferenceStore::GetInt(CompletedStep), 3);
    EXPECT_GT(Balance(Safe), 2);
}

TEST_F(TreasureChest, ItOpensOnlyFromTheMinimumOnAndPaysEverything) {
    StartWith(299);
    EXPECT_TRUE(Shows("299/300"));
    Tap(Chest);
    TapWhenReady("TreasureChest/Tooltip/Button");
    Wait(1);

    // 299 + 121 = 420 passes the minimum of 300, and the text then counts towards the maximum of
    // 500.
    Book(Safe, 121);
    EXPECT_TRUE(Shows("420/500"));
    TapWhenReady(Chest);
    TapWhenReady("TreasureChest/OpenTooltip/SecondButton");
    EXPECT_TRUE(StepUntil([this] { return Shows("+420 coins"); }, 5));
    Wait(6);

    EXPECT_EQ(Balance(Safe), 0);
    EXPECT_EQ(CoinCounter(), "620");
    EXPECT_TRUE(Shows("0/300"));
    EXPECT_EQ(PreferenceStore::GetInt(CompletedStep), 4) << "a tooltip asked for by a tap is no step of the tutorial";
}

TEST_F(TreasureChest, OpeningItWithTheLastWordHoldsTheEndOfTheLevelBack) {
    Options.Locale = "de_DE";  // Its first golden word is the last that the driver traces.
    Options.Config["treasure_chest_min_value"] = "2";
    Options.Config["daily_bonus_available"] = "false";
    Options.Config["mission_availability_min_level"] = "9999";
    Launch();
    SkipToLevel(FirstGoldenLevel);
    PlayUntil("TreasureChest/OpenTooltip");
    TapWhenReady("TreasureChest/OpenTooltip/SecondButton");
    Until("AnimationRewards");

    // Well into the reveal the level's menu must still be the current one; the end menu may only
    // follow later.
    Wait(3.5);
    EXPECT_TRUE(IsVisible("AnimationRewards"));
    EXPECT_EQ(Menu(), "InGameMenu");
    Until("EndGameMenu");
}

TEST_F(TreasureChest, CoinsShowWhenTheyArriveAndThoseBeyondTheMaximumSpill) {
    StartWith(495);
    const Tween flight = Collect(10);
    // Of the 10 coins 5 fit, 495 + 5 = 500, and the balance has them at once. The text waits for
    // the landing, and the other 5 count as rejected.
    EXPECT_EQ(Balance(Safe), 500);
    Wait(1);
    EXPECT_TRUE(Shows("495/500"));

    StepUntil([&] { return !flight.IsActive(); });
    Wait(0.5);
    EXPECT_TRUE(Shows("500/500"));
    EXPECT_EQ(Item(Chest).Get("rejectedCoins").AsInt(), 5);
}

TEST_F(TreasureChest, OverlappingFlightsShareTheLidAndAKilledOneLetsGoOfIt) {
    StartWith(0);
    const Tween brief = Collect(1);
    const Tween lasting = Collect(20);
    // The flight of one coin ends first, and the lid must stay open for the one still under way.
    StepUntil([&] { return !brief.IsActive(); });
    EXPECT_TRUE(LidIsOpen());

    // A killed flight never completes, so this checks that the lid is released on that path too.
    lasting.Kill();
    Wait(0.5);
    EXPECT_FALSE(LidIsOpen());
}

TEST_F(TreasureChest, ALoweredMaximumTrimsItAtTheNextStart) {
    Launch();
    Book(Safe, 450);
    Options.Config["treasure_chest_max_value"] = "400";
    Relaunch();
    EXPECT_EQ(Balance(Safe), 400);
}

}  // namespace
}  // namespace tessary::endgame
