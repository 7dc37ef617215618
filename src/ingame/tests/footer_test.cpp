/*
 * Tests the footer of a level: the bonus buttons and their prices, the bonus word bar, its popup
 * and the tutorials around them. The tests act through taps, traces, balances and discounts, and
 * read the result from the scene's properties, the counters and the recorded payments. Two of them
 * wrap the last scene's installer to add a controller or a decorator before the game starts.
 * Discounts and balances need the game running, while locale and config options must be set before
 * it starts.
 */
#include "ingame/footer/footer.h"
#include "app/game.h"
#include "economy/discounts/timed_discounts.h"
#include "endgame/chest/treasure_chest.h"
#include "framework/core/controller.h"
#include "gameplay-model/history/word_history_service.h"
#include "ingame/flow/action_tracker.h"
#include "ingame/footer/in_game_button_bonus.h"
#include "ingame/tests/level_test.h"
#include "ingame/tutorials/tutorials.h"
#include "platform/engine/services.h"
#include "platform/storage/preference_store.h"
#include "platform/testing/frame_test.h"

namespace tessary::ingame {
namespace {

using economy::CurrencyType;
using economy::TimedDiscountType;
using Reason = economy::CurrencyUpdateReason;
using ::testing::ElementsAre;

constexpr const char* HintButton = "InGame/Bonus/RevealStartLetter";
constexpr const char* TripleHintButton = "InGame/Bonus/TripleHint";
constexpr const char* RevealButton = "InGame/Bonus/RevealWord";

/// Finds a bonus word while the game is still starting.
class EarlyBonusWord final : public AbstractController {
    // Runs during the controllers' initialization, which is earlier than a player could find a
    // word.
    void InitializeController() override { bar->AdvanceProgress(); }
    Inject<IBonusWordBarController> bar;
};

/// Notes what the in-game entry asks of the chest's tooltips.
class RecordedChestTutorials final : public endgame::ITreasureChestTutorials {
public:
    // Static because the container creates the decorator and the test has no pointer to it. It
    // outlives each game, so it must be cleared before every use.
    static inline std::vector<std::string> Calls;

    // Holds a reference to the decorated service without owning it, so that service must outlive
    // this object.
    explicit RecordedChestTutorials(ITreasureChestTutorials& chest) : chest(chest) {}

    int GetTreasureChestCompletedStep() const override { return chest.GetTreasureChestCompletedStep(); }
    void SaveTreasureChestCompletedStep(int step) override {
        // The save is noted and then passed on, so the stored step really changes during the test.
        Calls.push_back(fmt::format("Save {}", step));
        chest.SaveTreasureChestCompletedStep(step);
    }
    bool IsDisplayingTutorial() const override { return chest.IsDisplayingTutorial(); }
    bool ShouldShowEnterLevelTutorial() const override { return chest.ShouldShowEnterLevelTutorial(); }
    bool TryToDisplayTutorialEnterLevel() override {
        return Note("EnterLevel", chest.TryToDisplayTutorialEnterLevel());
    }
    bool ShouldShowTutorialBeforeCollect() const override { return chest.ShouldShowTutorialBeforeCollect(); }
    bool TryToDisplayTutorialBeforeCollect() override {
        return Note("BeforeCollect", chest.TryToDisplayTutorialBeforeCollect());
    }
    bool ShouldShowTutorialAfterCollect() const override { return chest.ShouldShowTutorialAfterCollect(); }
    bool TryToDisplayAfterCollectTutorial() override {
        return Note("AfterCollect", chest.TryToDisplayAfterCollectTutorial());
    }

private:
    // The argument is evaluated before the call, so the wrapped service has already answered when
    // the name is noted. Its answer is returned unchanged.
    static bool Note(const char* call, bool due) {
        Calls.emplace_back(call);
        return due;
    }

    ITreasureChestTutorials& chest;
};

class FooterTest : public LevelTest {
protected:
    // Waits for the bonus to finish, so that balances, stars and counters can be read right after
    // it.
    void Use(std::string_view button) {
        Click(button);
        WaitUntilIdle();
    }

    void GrantDiscount(TimedDiscountType type) {
        // The discount lasts ten minutes from the game's clock, long enough not to run out within
        // a test. The wait lets the game take it in.
        Resolve<economy::ITimedDiscounts>().SetNewEndDate(type, Resolve<IClock>().Now().AddMinutes(10));
        Wait(1.5);
    }

    void FindBonusWords(size_t count) {
        // Starts from the first bonus word on each call, so a second call traces the earlier words
        // again. If the level has fewer words than asked for, at() throws.
        const std::vector<std::string> words = BonusWords();
        for (size_t i = 0; i < count; ++i) {
            Trace(words.at(i));
            Wait(1.5);
            WaitUntilIdle();
        }
    }

    std::string Tag(std::string_view button) const { return Item(button).Get("price").AsString(); }
    int Total(InGameCounter counter) const { return Resolve<IInGameActionTracker>().Total(counter).Value().Count; }
};

TEST_F(FooterTest, AnItemPaysBeforeCoinsAndADiscountHalvesThePrice) {
    StartAtLevel(12);
    SetBalance(CurrencyType::BonusRevealWord, 1);
    SetBalance(CurrencyType::Coins, 150);
    // Created after the balances are set, so that the exact list below holds the three payments
    // alone.
    const Recorder payments(Resolve<economy::ICurrencyUpdateStream>());

    // The owned item pays for the first use. The second takes 100 of the 150 coins and leaves 50,
    // which is just the discounted price of the third.
    Use(RevealButton);
    Use(RevealButton);
    GrantDiscount(TimedDiscountType::RevealWord);
    EXPECT_EQ(Tag(RevealButton), "50");
    Use(RevealButton);

    using Update = economy::CurrencyUpdate;
    EXPECT_THAT(payments.Values,
                ElementsAre(Update{Reason::SpendForBonusRevealWord, CurrencyType::BonusRevealWord, -1, 0},
                            Update{Reason::SpendForBonusRevealWord, CurrencyType::Coins, -100, 50},
                            Update{Reason::SpendForBonusRevealWordDiscounted, CurrencyType::Coins, -50, 0}));
    // Each use reveals one word, and each word gives a star.
    EXPECT_EQ(Stars(), 3);
    EXPECT_EQ(Total(InGameCounter::HintShowAvailableTotalUsage), 3);
    EXPECT_FALSE(Item(RevealButton).Get("showsOwned").AsBool());
}

TEST_F(FooterTest, ABonusThatCannotBeAppliedCostsNothing) {
    StartAtLevel(5);
    // Leaves just the first two words to find, too few for a triple hint, so the owned amount must
    // not change.
    for (int i = 2; i < Level().NbWords(); ++i) Find(i);
    const int owned = Balance(CurrencyType::BonusTripleHint);
    Use(TripleHintButton);
    EXPECT_EQ(Balance(CurrencyType::BonusTripleHint), owned);
}

TEST_F(FooterTest, ShortCoinsOpenTheShopAndTheFooterIsBackAfterIt) {
    StartAtLevel(5);
    SetBalance(CurrencyType::BonusRevealWord, 0);
    // One coin less than the price of 100, with no owned item to pay instead.
    SetBalance(CurrencyType::Coins, 99);
    Click(RevealButton);
    Until("ShopMenu");
    Back();
    Until("PostShopRewarded");
    // The footer and the home button stay hidden while the popup after the shop is up, and return
    // once it has been played through.
    EXPECT_FALSE(IsVisible(HintButton));
    EXPECT_FALSE(IsVisible("InGameMenu/HomeButton"));
    PlayUntil(HintButton);
    WaitUntilIdle();

    EXPECT_EQ(Stars(), 0);
    // The interrupted purchase is not completed on the way back: neither a star nor a coin has
    // moved.
    EXPECT_EQ(Balance(CurrencyType::Coins), 99);
    EXPECT_TRUE(CanTap(HintButton));
    EXPECT_TRUE(CanTap(BonusWordsButtonId));
}

TEST_F(FooterTest, FiveBonusWordsEarnAStarThatSurvivesARestart) {
    StartAtLevel(60);
    FindBonusWords(4);
    EXPECT_EQ(Tag(BonusWordsButtonId), "4/5");
    EXPECT_EQ(Stars(), 0);

    // The first four of these six were already found and do not count again. The fifth fills the
    // bar and earns the star, and the sixth starts the next bar at 1/5.
    FindBonusWords(6);
    Click(BonusWordsButtonId);
    Until("BonusWords");
    // Restarts with the popup still open, so the star, the bar and the counters must come from
    // what was saved before.
    RestartAndEnter();
    EXPECT_EQ(Stars(), 1);
    EXPECT_EQ(Tag(BonusWordsButtonId), "1/5");
    EXPECT_EQ(Total(InGameCounter::TotalBonusWordFound), 6);
    EXPECT_EQ(Total(InGameCounter::TotalBonusWordBarCompleted), 1);
}

TEST_F(FooterTest, TheTutorialHoldsTheFirstBonusWordUntilItIsAcknowledged) {
    StartAtLevel(60);
    Trace(BonusWords().at(0));
    Until("Foreground/MessageBox/GotItButton");
    // The message is left unanswered by the restart, so it must appear again with the next word.
    // Once acknowledged, it stays away after another restart.
    RestartAndEnter();

    Trace(BonusWords().at(1));
    Click("Foreground/MessageBox/GotItButton");
    WaitUntilIdle();
    RestartAndEnter();

    Trace(BonusWords().at(2));
    // Waits for a box that must not come, so the limit has to be long enough for it to appear.
    EXPECT_FALSE(StepUntil([this] { return IsVisible("Foreground/MessageBox"); }, 4));
}

TEST_F(FooterTest, EachDotBumpsTheCounterAndABonusWordFoundAgainShakesIt) {
    StartAtLevel(60);
    // Marks the tutorial as seen, or its message would hold the word back and disturb the
    // animation measured here.
    PrefsHelper::SetAndSaveBool("Tutorial_Gameplay_Bonus_Word_Found_Key", true);
    const auto& bonusWords = Resolve<IBonusWordsService>();
    const Node root = Item("InGame/Bonus/ShowBonusWordsPopup");
    const Node text = root.Get("counter").AsNode();
    const std::string word = BonusWords().at(0);

    Trace(word);
    double rootPeak = 0;
    double textPeak = 0;
    int bumps = 0;
    bool bumping = false;
    bool collecting = false;
    ASSERT_TRUE(StepUntil([&] {
        // No collection in progress means two things: not yet begun, when collecting is false and
        // the stepping goes on, or finished, when it is true and the loop ends.
        if (bonusWords.CollectionsInProgress() == 0) return collecting;
        // The bar takes the word in once the dots are home.
        collecting = true;
        rootPeak = std::max(rootPeak, root.Scale().X);
        textPeak = std::max(textPeak, text.Scale().X);
        // Counts a bump when the scale rises past 1.1, not on each frame above it, so one long
        // bump is still one.
        bumps += !bumping && root.Scale().X > 1.1 ? 1 : 0;
        bumping = root.Scale().X > 1.1;
        return false;
    }));
    // One dot flies for each letter, so the bumps must equal the word's length.
    EXPECT_EQ(bumps, std::ssize(word));
    EXPECT_NEAR(rootPeak, 1.2, 0.01);
    // A tenth more than it stood at, which may still be the end of the bump before.
    EXPECT_NEAR(textPeak, 1.11, 0.02);
    EXPECT_EQ(text.Scale(), (Vec2{1, 1}));
    EXPECT_EQ(root.Scale(), (Vec2{1, 1}));
    WaitUntilIdle();

    Trace(word);
    double farthest = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
            for (const double axis : {root.Scale().X, root.Scale().Y})
                farthest = std::max(farthest, std::abs(axis - 1));
            // The shake is over when the scale has left 1 and come back to it. Without the first
            // condition, the loop would end before the shake had started.
            return farthest > 0 && root.Scale() == Vec2{1, 1};
        },
        1));
    EXPECT_GT(farthest, 0.5);
    EXPECT_EQ(text.Scale(), (Vec2{1, 1}));
}

TEST_F(FooterTest, TheChestIsIntroducedAndItsDueTooltipAskedForAtOnce) {
    Engine::Options game = app::DescribeGame();
    // The old installer is copied into the lambda before the member is replaced, so the new one
    // can call it first and then decorate what it bound.
    game.Scenes.back().Install = [install = game.Scenes.back().Install](Container& container) {
        install(container);
        container.Decorate<endgame::ITreasureChestTutorials, RecordedChestTutorials>();
    };
    // The first start brings the player to level 5. The second runs the game again with the
    // decorated chest.
    StartAtLevel(5);
    Start(game);
    Until("SplashMenu");
    Enter();
    auto& tutorials = Resolve<ITreasureChestTutorialService>();

    using Calls = std::vector<std::string>;
    // Each row holds the saved step, the calls expected right after ShowTutorial and those
    // expected 0.8 seconds later. Only step 0 has a delayed part: EnterLevel is asked for after
    // the wait, and the service reports a tutorial in the meantime.
    const std::tuple<int, Calls, Calls> steps[] = {
        {0, {"AfterCollect"}, {"AfterCollect", "EnterLevel"}},
        {1, {"Save 1", "BeforeCollect"}, {"Save 1", "BeforeCollect"}},
        {2, {"AfterCollect"}, {"AfterCollect"}},
    };
    for (const auto& [step, atOnce, later] : steps) {
        PrefsHelper::SetAndSaveInt("treasure_chest_completed_step", step);
        RecordedChestTutorials::Calls.clear();
        tutorials.ShowTutorial();
        EXPECT_EQ(RecordedChestTutorials::Calls, atOnce) << "step " << step;
        EXPECT_EQ(tutorials.IsShowingTutorial(), step == 0);
        Wait(0.8);
        EXPECT_EQ(RecordedChestTutorials::Calls, later) << "step " << step;
        EXPECT_FALSE(tutorials.IsShowingTutorial());
    }
}

TEST_F(FooterTest, AStarBoostWonAtHomeCompletesTheBarAtOnce) {
    StartAtLevel(60);
    FindBonusWords(4);
    LeaveByHomeButton();
    GrantDiscount(TimedDiscountType::BonusWordStarBoost);
    // The boost lowers the target from 5 to 3. The four words found already exceed it, so the bar
    // completes once and 4 - 3 = 1 is carried over.
    EXPECT_EQ(Resolve<IBonusWordBarController>().GetProgress(), 1);
    EXPECT_EQ(Total(InGameCounter::TotalBonusWordBarCompleted), 1);

    Enter();
    // The button shows the carried word against the new target once the level is entered again.
    EXPECT_EQ(Tag(BonusWordsButtonId), "1/3");
}

TEST_F(FooterTest, ABonusWordBeforeStartUpIsOverCountsForNothing) {
    Engine::Options game = app::DescribeGame();
    game.Scenes.back().Install = [installGame = game.Scenes.back().Install](Container& container) {
        installGame(container);
        BindController<EarlyBonusWord>(container);
    };
    Start(std::move(game));
    Until("SplashMenu");
    const auto& bar = Resolve<IBonusWordBarController>();
    // The word advanced during initialization must leave no trace: the bar is empty and the target
    // is the usual 5.
    EXPECT_EQ(bar.GetProgress(), 0);
    EXPECT_EQ(bar.GetCompletionTarget(), 5);
}

TEST_F(FooterTest, ThePopupListsTheWordsBesideItsButtonAndKeepsScrolling) {
    StartAtLevel(60);
    FindBonusWords(2);
    Click(BonusWordsButtonId);
    Until("BonusWords");
    EXPECT_TRUE(Shows(BonusWords().at(1)));
    // The bonus word button stays above its popup, while the other footer buttons, such as the
    // hint, are hidden.
    EXPECT_TRUE(IsVisible(BonusWordsButtonId));
    EXPECT_FALSE(IsVisible(HintButton));
    EXPECT_TRUE(IsVisible("InGame/BonusWordsPopup/Icon"));
    EXPECT_FALSE(IsVisible("InGame/BonusWordsPopup/DiscountIcon"));

    GrantDiscount(TimedDiscountType::BonusWordStarBoost);
    EXPECT_FALSE(IsVisible("InGame/BonusWordsPopup/Icon")) << "the boost's icon takes its place";
    EXPECT_TRUE(IsVisible("InGame/BonusWordsPopup/DiscountIcon"));
    const Node popup = Item("InGame/BonusWordsPopup");
    EXPECT_EQ(popup.Get("progressText").AsString(), "2/3");
    // Ten minutes less the wait in GrantDiscount leaves nine whole minutes.
    EXPECT_THAT(popup.Get("countdown").AsString(), ::testing::HasSubstr("Star boost: 9m"));
    EXPECT_TRUE(popup.Get("scrollable").AsBool());

    Back();
    TapWhenReady(HintButton);
    EXPECT_EQ(Menu(), "InGameMenu");
}

// A target past a thousand is written as the language groups its digits, in the count and in the sentence.
TEST_F(FooterTest, ThePopupWritesItsTargetInTheLanguagesNumberFormat) {
    // Options are read as the game starts, so they come before StartAtLevel.
    Options.Locale = "fr_FR";
    Options.Config["game_grid_bonus_word_count_needed_to_unlock_star"] = "1200";
    StartAtLevel(60);
    FindBonusWords(1);
    Click(BonusWordsButtonId);
    Until("BonusWords");
    const Node popup = Item("InGame/BonusWordsPopup");
    EXPECT_EQ(popup.Get("progressText").AsString(), "1/1\u00a0200");
    EXPECT_THAT(popup.Get("description").AsString(), ::testing::HasSubstr("Trouvez 1\u00a0200\u00a0mots"));
}

TEST_F(FooterTest, ThePopupFillsItsBarFromEmptyInTheGainsColourAtEachOpening) {
    StartAtLevel(60);
    FindBonusWords(2);
    Click(BonusWordsButtonId);
    Until("BonusWords");
    const Node bar = Item("InGame/BonusWordsPopup").Find("bar");
    Wait(1);
    // The bar's own value stays at 0 and the filling is carried by the gain: two words of five,
    // then two of three under the boost.
    EXPECT_EQ(bar.Get("value").AsNumber(), 0);
    EXPECT_NEAR(bar.Get("gain").AsNumber(), 2 / 5.0, 1e-9);

    GrantDiscount(TimedDiscountType::BonusWordStarBoost);
    Wait(1);
    EXPECT_EQ(bar.Get("value").AsNumber(), 0) << "a new target opens it again";
    EXPECT_NEAR(bar.Get("gain").AsNumber(), 2 / 3.0, 1e-9);
}

TEST_F(FooterTest, ThePopupDealsTheWordsToColumnsThatShareTheSizeOfTheFullest) {
    StartAtLevel(60);
    // A level's start leaves the popup unmade.
    EXPECT_FALSE(Resolve<Node>("InGame/BonusWordsPopup").IsMade());
    auto& history = Resolve<gameplay_model::IWordHistoryService>();
    double maxFontSize = 0;
    const auto open = [&](std::vector<std::u16string> words) {
        // Replaces the whole list of bonus words, so each opening shows just the words given,
        // without tracing them.
        history.SetHistory(std::move(words), gameplay_model::WordType::BonusWord);
        Click(BonusWordsButtonId);
        Until("BonusWords");
        // Each opening may get a new copy of the popup.
        const Node popup = Item("InGame/BonusWordsPopup");
        std::vector<std::string> columns;
        for (const Value& column : popup.Get("columns").AsList()) columns.push_back(column.AsString());
        // Sizes and columns are read while the popup is open and returned as plain values, since
        // the node may not be the same at the next opening.
        const double size = popup.Get("fontSize").AsNumber();
        maxFontSize = popup.Get("maxFontSize").AsNumber();
        Back();
        WaitUntilIdle();
        return std::pair(columns, size);
    };

    const auto [columns, largest] = open({u"DOVE", u"CAT", u"BEE", u"ANT"});
    // The words are sorted and dealt in turn: ANT left, BEE right, CAT left, DOVE right.
    EXPECT_THAT(columns, ElementsAre("ANT\nCAT\n", "BEE\nDOVE\n"));
    EXPECT_EQ(largest, maxFontSize);

    // One long word shrinks both columns, and they stay so for the rest of the level.
    const double shrunk = open({u"ANT", u"BEE", u"SHIPBUILDINGINDUSTRIES"}).second;
    EXPECT_LT(shrunk, largest);
    // One short word would fit at the largest size, but the size reached earlier in the level is
    // kept.
    EXPECT_EQ(open({u"ANT"}).second, shrunk);
}

TEST_F(FooterTest, ANewLevelEmptiesThePopupAndGivesItBackItsLargestSize) {
    StartAtLevel(60);
    Resolve<gameplay_model::IWordHistoryService>().SetHistory({u"ANT", u"SHIPBUILDINGINDUSTRIES"},
                                                              gameplay_model::WordType::BonusWord);
    Click(BonusWordsButtonId);
    Until("BonusWords");
    // Gives the popup time to settle on its smaller size. The assertion after it makes sure there
    // is something to reset.
    Wait(0.5);
    const Node opened = Item("InGame/BonusWordsPopup");
    ASSERT_LT(opened.Get("fontSize").AsNumber(), opened.Get("maxFontSize").AsNumber());
    Back();
    WaitUntilIdle();

    // Leaving and entering again is enough to start the popup anew, even though the level number
    // stays the same.
    LeaveByHomeButton();
    Enter();
    // What a new copy of the popup would be given.
    const Node popup = Resolve<Node>("InGame/BonusWordsPopup");
    EXPECT_TRUE(popup.Get("columns").AsList().empty());
    EXPECT_EQ(popup.Get("fontSize").AsNumber(), popup.Get("maxFontSize").AsNumber());
    EXPECT_FALSE(popup.Get("autoSize").AsBool());
}

TEST_F(FooterTest, AButtonHoldsAnAnimatedChangeBackUntilItIsPlayed) {
    StartAtLevel(5);
    auto& button = Item(HintButton).Component<InGameButtonBonus>();
    const auto bubble = [&] { return button.Get("showsOwned").AsBool() ? button.Get("owned").AsString() : "none"; };

    // Init sets the starting state of no owned items and no discount. The two animated changes
    // after it must then stay out of sight, even after a second.
    button.Init(70, 0, false);
    button.SetBonusAmount(2, true);
    button.SetDiscount(true, Resolve<IClock>().Now().AddMinutes(10), 35, true);
    Wait(1);
    EXPECT_EQ(bubble(), "none");
    EXPECT_FALSE(button.Get("discounted").AsBool());

    // Each timeline releases its own change: the first the owned count, the second the discount.
    button.PlayUpdateTimeline();
    button.PlayDiscountTimeline();
    Wait(1);
    EXPECT_EQ(bubble(), "2");
    EXPECT_TRUE(button.Get("discounted").AsBool());

    button.Init(70, 1, true);
    // A change without animation shows at once, and a count of 0 is written in the bubble instead
    // of hiding it.
    button.SetBonusAmount(0, false);
    EXPECT_EQ(bubble(), "0");
}

TEST_F(FooterTest, ARewardWonAwayFromTheLevelLandsOnItsButtonWhenTheFooterIsBack) {
    StartAtLevel(5);
    SetBalance(CurrencyType::BonusHint, 1);
    LeaveByHomeButton();
    // The reward is paid while the player is on the home menu. The button must still show the old
    // 1 there and reach 1 + 2 = 3 after entering.
    Resolve<economy::ICurrenciesBalanceController>().TryTransaction(CurrencyType::BonusHint,
                                                                    Reason::EarnFromDailyReward, 2);
    Resolve<economy::ITimedDiscounts>().SetNewEndDate(TimedDiscountType::RevealLetter,
                                                      Resolve<IClock>().Now().AddMinutes(10));
    // Created after the reward but before entering, so the sound it catches belongs to the return
    // to the level.
    const Recorder played(Resolve<IAudio>().OnPlayed());
    const Node button = Item(HintButton);
    EXPECT_EQ(button.Get("owned").AsString(), "1");

    Enter();
    EXPECT_EQ(button.Get("owned").AsString(), "3");
    EXPECT_TRUE(button.Get("discounted").AsBool());
    EXPECT_THAT(played.Values, ::testing::Contains("add-single-power-up-02"));
}

TEST_F(FooterTest, AGameplayWithFewerBonusesKeepsEachOfThemInItsPlace) {
    StartAtLevel(5);
    const double hintAt = Item(HintButton).WorldRect().Min.X;
    Resolve<IFooterElementsVisualStateController>().SetRightBonusActive({gameplay_model::GameplayBonusEnum::BonusHint});
    Wait(0.1);

    // Compared exactly: the hint button must not move into the space of the two hidden ones.
    EXPECT_EQ(Item(HintButton).WorldRect().Min.X, hintAt);
    EXPECT_FALSE(IsVisible(RevealButton));
    EXPECT_FALSE(IsVisible(TripleHintButton));
}

TEST_F(FooterTest, TheBonusRackIsDrawnInLevelsAndOverTheHomeMenuOnlyForTheDailyWheel) {
    // Set before the start so that the daily reward button is available at this low level.
    Options.Config["daily_bonus_min_level_to_show"] = "1";
    StartAtLevel(5);
    const auto drawn = [this] { return Item("Proto/BonusRackWidthFirstCanvas").IsActive(); };
    EXPECT_TRUE(drawn());

    LeaveByHomeButton();
    EXPECT_FALSE(drawn());
    Wait(2);
    Click("SplashMenu/DailyRewardButton");
    Until("DailyReward");
    EXPECT_TRUE(drawn());
    Click("DailyReward/BackButton");
    // The popup needs some frames to close, so the rack is checked once no popup is left.
    ASSERT_TRUE(StepUntil([this] { return Popup().empty(); }));
    EXPECT_FALSE(drawn());
}

TEST_F(FooterTest, TheVideoButtonOffersCoinsAndHoldsNoCount) {
    StartAtLevel(5);
    const Node button = Item("InGame/Bonus/Ads");
    // The tag shows a gain with a plus sign instead of a price, and the owned count is empty, not
    // zero.
    EXPECT_THAT(Tag("InGame/Bonus/Ads"), ::testing::StartsWith("+"));
    EXPECT_EQ(button.Get("owned").AsString(), "");
    EXPECT_FALSE(button.Get("showsOwned").AsBool());
}

TEST_F(FooterTest, ADiscountCountsDownInMinutesAndSeconds) {
    StartAtLevel(5);
    auto& button = Item(HintButton).Component<InGameButtonBonus>();
    const Node timer = button.Find("discountTimer");
    // 303 seconds are 5 minutes and 3 seconds. 125 minutes exceed the two digits and are held to
    // 99 with a plus, while the 7 seconds stay. An end date already past shows zero, not a
    // negative time.
    for (const auto& [seconds, text] : {std::pair(303, "05:03"), {125 * 60 + 7, "+99:07"}, {-4, "00:00"}}) {
        button.InitDiscount(true, Resolve<IClock>().Now() + TimeSpan::FromSeconds(seconds), 35);
        EXPECT_EQ(timer.Get("text").AsString(), text);
    }
}

}  // namespace
}  // namespace tessary::ingame
