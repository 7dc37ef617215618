/*
 * Plays levels through to the end-of-level menu and checks its bars, gifts, theme popups,
 * countdown and ways out. Most tests drive the screen with taps and waits, and a few call a
 * service directly where a level could not produce the case. Several first book stars so that a
 * known threshold lies just ahead. The first gift step takes 8 stars and the second 15, while the
 * first theme step takes 30.
 */
#include <gmock/gmock.h>

#include "debug/cheats/cheat_streams.h"
#include "economy/reveal/animation_rewards.h"
#include "economy/testing/economy_test.h"
#include "endgame/menu/internal/end_game_exit_service.h"
#include "endgame/menu/internal/end_game_progress_bar_service.h"
#include "menus/popups/popup_state.h"

namespace tessary::endgame {
namespace {

using enum economy::CurrencyType;
using ::testing::ElementsAre;

constexpr const char* NextLevelButton = "EndGameMenu/NextLevelButton";
constexpr const char* AccelerateLayer = "EndGameMenu/AccelerateRoot/Button";

class EndGameMenu : public economy::EconomyTest {
protected:
    // The game is already running when a test begins, so a test that changes Options has to
    // relaunch it.
    void SetUp() override { Launch(); }

    void EnterSecondLevel() {
        Play(1);
        Tap(NextLevelButton);
        Until("InGameMenu");
        Wait(4);
    }

    /// Up to the moment when the menu starts opening.
    void FindEveryWord() {
        const Json level = Look();
        // The words come from one look at the level before the first is traced, with a pause ahead
        // of each.
        for (const Json& word : level["words"]) {
            Wait(1.5);
            Trace(word["word"].get<std::string>());
        }
        // A failed ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(StepUntil([this] { return Menu() == "EndGameMenu"; }));
    }

    // Returns the result instead of asserting, so that the caller can stop its own test with
    // ASSERT_TRUE.
    bool AwaitNextButton(double seconds = 30) {
        return StepUntil([this] { return CanTap(NextLevelButton); }, seconds);
    }
};

TEST_F(EndGameMenu, StarsFillBothBarsAndTheCountdownLeadsOn) {
    Play(1);
    const int stars = Balance(Stars);
    EXPECT_GT(stars, 0);
    EXPECT_TRUE(Shows(Format("{0} / 8", stars)));
    EXPECT_TRUE(Shows(Format("{0} / 30", stars)));
    EXPECT_TRUE(Shows("Level 2"));

    // Still in the menu after 4 seconds and gone after 6: the countdown has to end between the
    // two.
    Wait(4);
    EXPECT_EQ(Menu(), "EndGameMenu");
    Wait(2);
    EXPECT_EQ(Menu(), "InGameMenu");
    Until("InGameMenu");
    EXPECT_EQ(Look()["level"], 2);
}

TEST_F(EndGameMenu, TheFirstGiftComesWithinThreeLevels) {
    Play(3);
    Wait(2);
    // The coins stand at 200 before the first gift, so 250 shows that it was booked once.
    EXPECT_EQ(Balance(Coins), 250);
    EXPECT_EQ(CoinCounter(), "250");
    // The second step starts at 8 stars: with a total of 10 the bar reads 2 / 15.
    EXPECT_TRUE(Shows(Format("{0} / 15", Balance(Stars) - 8)));
}

TEST_F(EndGameMenu, APopupOrARevealOverTheMenuGivesBackTheWholeCountdown) {
    Play(1);
    ASSERT_TRUE(AwaitNextButton());
    // Uses up part of the countdown. Together with the 4.5 seconds after the reveal that makes
    // 7.5, so a countdown that merely paused would already have left the menu.
    Wait(3);
    const Task<> reveal = Resolve<economy::IAnimationRewardsController>().WaitForRewardAnimation(
        economy::GiftReveal(economy::AnimationSource::EndGame, economy::MakeReward<economy::Currency>(Coins, 5)), {});
    ASSERT_TRUE(StepUntil([&] { return reveal.IsCompleted(); }, 10));
    Wait(4.5);
    EXPECT_EQ(Menu(), "EndGameMenu");

    Resolve<Subject<menus::WantToShowPopup>>().OnNext({menus::PopupType::HelpPopup});
    Until("HelpPopup");
    // Longer than the countdown needs, to show that it doesn't run on under the popup.
    Wait(6);
    Back();
    ASSERT_TRUE(StepUntil([this] { return Popup().empty(); }, 2));
    Wait(4.5);
    EXPECT_EQ(Menu(), "EndGameMenu");
    // The 4.5 seconds before and these 1.5 make 6, so the restarted countdown must also come to
    // its end.
    EXPECT_TRUE(StepUntil([this] { return Menu() == "InGameMenu"; }, 1.5));
}

TEST_F(EndGameMenu, ATapSpeedsUpTheStarsAndNothingElse) {
    EnterSecondLevel();
    Book(Stars, 5);  // Clear of the next gift.
    FindEveryWord();
    TapWhenReady(AccelerateLayer);

    // The short limit is the proof of the speed-up: stars flying at normal pace would keep the
    // button back for longer.
    EXPECT_TRUE(AwaitNextButton(0.7));
    // The faster pace must not outlast the stars, or everything after them would run fast too.
    EXPECT_EQ(FrameLoop::Current().TimeScale(), 1);
    EXPECT_TRUE(Shows(Format("{0} / 30", Balance(Stars))));
}

TEST_F(EndGameMenu, TheSkipHintIsGoneWhenTheNextLevelButtonComesWhereItStood) {
    PlayUntil(AccelerateLayer);
    ASSERT_TRUE(StepUntil([this] { return Shows("Tap to skip"); }));
    int together = 0;
    ASSERT_TRUE(StepUntil([&] {
        // The condition runs on each step of the wait, so it also counts the frames that show
        // both. Looking only at the end would miss a brief overlap.
        together += IsVisible(NextLevelButton) && Shows("Tap to skip");
        return CanTap(NextLevelButton);
    }));
    EXPECT_EQ(together, 0) << "frames with the hint over the button";
}

TEST_F(EndGameMenu, ALevelWithoutStarsNeitherHangsNorReplaysTheLastOnes) {
    // One star short of the first gift, so the first level earns it and the second starts with 250
    // coins.
    Book(Stars, 7);
    EnterSecondLevel();
    const int stars = Balance(Stars);
    ASSERT_EQ(Balance(Coins), 250);

    // Ends the level without its words being found, so it adds no stars. The bars then have an
    // empty range to pour, and the range of the level before must not be used again.
    Resolve<debug::IDebugConsoleInGameEndCurrentGameplayStream>().EndGameplay();
    ASSERT_TRUE(AwaitNextButton());
    EXPECT_EQ(Balance(Stars), stars);
    EXPECT_EQ(Balance(Coins), 250);
    EXPECT_TRUE(Shows(Format("{0} / 30", stars)));
}

TEST_F(EndGameMenu, ComingBackFromAnotherMenuShowsTheTotalAndGivesNothingTwice) {
    Book(Stars, 7);
    Play(1);
    // Leaves the finished menu and opens it again, which must not pour the same stars a second
    // time.
    for (const auto menu : {menus::MenuType::ThemeMenu, menus::MenuType::EndGameMenu}) {
        Resolve<menus::ICurrentMenuStateController>().TransitionToMenu(menu);
        Wait(1);
    }
    EXPECT_TRUE(CanTap(NextLevelButton));
    EXPECT_TRUE(Shows(Format("{0} / 30", Balance(Stars))));
    // The level passed the first gift at 8 stars; giving it again on return would raise the coins
    // above 250.
    EXPECT_EQ(Balance(Coins), 250);
}

TEST_F(EndGameMenu, OneGainThatFillsSeveralStepsBooksEveryGiftAndPresentsEachTheme) {
    // The reason keeps other currency changes out of the count of gifts.
    Recorder<economy::CurrencyUpdate> gifts(
        Resolve<economy::ICurrencyUpdateStream>().Where([](const economy::CurrencyUpdate& update) {
            return update.Reason == economy::CurrencyUpdateReason::EarnFromEndGame;
        }));
    Recorder<int> presented(Resolve<IObservable<meta::WantToShowThemePopupFromEndGame>>().Select(
        [](const meta::WantToShowThemePopupFromEndGame& reached) { return reached.Theme.Id; }));
    Book(Stars, 80);
    auto& bars = Resolve<EndGameProgressBarService>();
    // A total and a score of 80 make the bars start at 0, so this one gain crosses several steps
    // of both tracks.
    bars.UpdateProgressBarConfig(80, 80);

    const Task<> rewards = bars.HandleProgressBarRewards({});
    // No frame has passed since the call, so the gifts were booked in its first stretch, before it
    // waited for anything. A player who quits during the reveals keeps them.
    EXPECT_EQ(gifts.Values.size(), 4) << "all before the first reveal";
    // The first theme is accepted and the second declined, in the order in which they are
    // presented.
    for (const char* answer : {"ThemeUnlockPopup/Valid", "ThemeUnlockPopup/Deny"}) {
        Until("ThemeUnlock");
        TapWhenReady(answer);
        Wait(0.5);
    }
    EXPECT_TRUE(StepUntil([&] { return rewards.IsSucceeded(); }, 5));
    EXPECT_THAT(presented.Values, ElementsAre(6, 7));
    // Declining theme 7 must leave the accepted theme 6 in place.
    EXPECT_EQ(PreferenceStore::GetInt(meta::CurrentBackgroundKey), 6);
}

TEST_F(EndGameMenu, AThemeTakesPartInTheGiftDrawOnlyWhenTheStarsReachOne) {
    // With weights of 100 and 0 the theme would win whenever it takes part, so getting coins
    // proves that it was left out.
    const endgame::Step step{.Rewards = {{100, economy::MakeReward<economy::Theme>(6)},
                                         {0, economy::MakeReward<economy::Currency>(Coins, 5)}}};
    const auto& gifts = Resolve<EndGameGiftProgressService>();
    // From 20 to 29 stars no theme is reached, and the coins are drawn even though their weight is
    // 0. One star more reaches the theme at 30.
    EXPECT_TRUE(gifts.GetReward(step, 20, 29)->As<economy::Currency>());
    EXPECT_TRUE(gifts.GetReward(step, 20, 30)->As<economy::Theme>());
}

TEST_F(EndGameMenu, AfterTheLastThemeTheBarIsComplete) {
    // Far beyond the end of the theme track, so no current step is left.
    Book(Stars, 100'000);
    Play(1);
    EXPECT_TRUE(Shows("complete"));
}

TEST_F(EndGameMenu, AGapInTheCalendarStillLeadsOut) {
    // Stands for a calendar without a puzzle for the date: each lookup throws, and leaving the
    // menu has to cope with that.
    struct EmptyCalendar final : levels::IDailyGameConfiguration {
        const std::string& Language() const override { return name; }
        const std::string& Version() const override { return name; }
        const std::vector<levels::LevelPtr>& LevelsById() const override { return none; }
        levels::LevelPtr GetDailyPuzzleForDate(DateTime, int) const override { throw std::out_of_range("date"); }

        std::string name;
        std::vector<levels::LevelPtr> none;
    };
    Play(1);
    // A container on top of the scene's own: the exit service gets the empty calendar from here
    // and everything else from the scene.
    Container withGap(&GetEngine().SceneContainer());
    withGap.BindProperty(levels::CurrentGameConfiguration{nullptr, std::make_shared<EmptyCalendar>()});
    const auto exit = withGap.Create<EndGameExitService>();
    Recorder<ingame::WantToHideEndGameMenu> exits(*exit);

    exit->Leave(menus::MenuType::DailyPuzzleMenu);
    ASSERT_EQ(exits.Values.size(), 1);
    // The exit is still announced, just without a level to go on to.
    EXPECT_FALSE(exits.Values[0].NextLevel);
}

TEST_F(EndGameMenu, ADueRatingPromptHoldsTheNextLevelBack) {
    Options.Config["rate_application_min_end_game_count"] = "1";
    Relaunch();
    Play(1);
    Tap(NextLevelButton);
    Until("RateApplicationAfterEndGameNext");
    // Longer than the whole countdown, so the prompt alone is what holds the menu.
    Wait(10);
    EXPECT_EQ(Menu(), "EndGameMenu");

    TapWhenReady("Popup/Rate/TapToContinue");
    Until("InGameMenu");
}

TEST_F(EndGameMenu, MultipliedStarsPourIntoTheBarsAndEarnTheirGift) {
    Options.Config["ad_video_service_in_game_min_level_completed_to_fetch"] = "0";
    Relaunch();
    // Two stars in advance keep the plain total below 8, while doubling the level's stars passes
    // it.
    Book(Stars, 2);
    Play(1);
    const int stars = Balance(Stars);
    // The gift must not have been earned yet, or the 250 at the end would prove nothing about the
    // multiplier.
    ASSERT_EQ(Balance(Coins), 200);

    TapWhenReady("EndGameMenu/StarMultiplierButton");
    Until("AnimationRewards");
    ASSERT_TRUE(AwaitNextButton());
    // Only the level's stars are doubled, not the 2 booked before. If the level gives 4, the total
    // goes from 6 to 10, which is 2 * 6 - 2.
    EXPECT_EQ(Balance(Stars), 2 * stars - 2);
    EXPECT_TRUE(Shows(Format("{0} / 15", Balance(Stars) - 8)));
    EXPECT_TRUE(Shows(Format("{0} / 30", Balance(Stars))));
    EXPECT_EQ(Balance(Coins), 250);
}

TEST_F(EndGameMenu, WithoutANetworkItOpensAtOnce) {
    Options.Services = "off";
    Relaunch();
    EnterSecondLevel();
    FindEveryWord();
    // The short limit shows that the menu doesn't wait for requests that can't succeed.
    EXPECT_TRUE(StepUntil([this] { return Shows("Level 2 complete"); }, 0.6));
    TakeErrors();  // The failed requests.
}

}  // namespace
}  // namespace tessary::endgame
