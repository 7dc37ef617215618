/*
 * Drives the cheats of the debug panel in the running game and checks their effect on the game's
 * own services. A test usually starts at the home menu, opens a page, taps or edits options by
 * name, and then reads a balance, a save, a stream or the screen. Options that need the game to
 * react are followed by closing the panel or by stepping frames until the result appears. Several
 * tests first assert that the state to be undone really exists, since the later check would
 * otherwise pass without the cheat doing anything.
 */
#include <filesystem>

#include "app/game.h"
#include "daily/wheel/daily_reward.h"
#include "debug/cheats/cheat_controllers.h"
#include "debug/cheats/mission_cheats.h"
#include "debug/tests/debug_panel_test.h"
#include "economy/discounts/timed_discounts.h"
#include "levels/ab-tests/ab_tests.h"
#include "meta/achievements/achievements_controller.h"
#include "meta/collections/collection.h"
#include "meta/missions/missions_progression.h"
#include "meta/quiz/quiz_save.h"
#include "platform/enum_name.h"
#include "platform/storage/preference_store.h"
#include "platform/testing/frame_test.h"

namespace tessary::debug {
namespace {

using namespace economy;
using namespace testing;

using CheatsTest = DebugPanelTest;

TEST_F(CheatsTest, EachBalanceIsSetInOneTransactionAndNeverBelowZero) {
    using enum CurrencyType;
    StartAtHome();
    OpenPage("General");
    // Option names are not always the enum names, for example TreasureChest stands for Safe, so
    // the pairs are spelled out.
    const std::pair<const char*, CurrencyType> balances[] = {{"Coins", Coins},
                                                             {"RevealWord", BonusRevealWord},
                                                             {"Hint", BonusHint},
                                                             {"Shuffle", BonusTripleHint},
                                                             {"Stars", Stars},
                                                             {"TripleStars", TripleStars},
                                                             {"TreasureChest", Safe},
                                                             {"CrescentMoon", CrescentMoon},
                                                             {"PrestigePoints", PrestigePoints}};
    for (const auto& [option, type] : balances) {
        const int before = Balance(type);
        // Created anew in each round, so it holds only the updates of this one edit. Two updates,
        // such as a reset to zero followed by an addition, would fail the check.
        const Recorder updates(Resolve<ICurrencyUpdateStream>());
        Edit(option, "10");
        // The update carries the change and then the new balance. Coins start at 200, so setting
        // them to 10 must give -190 and 10.
        EXPECT_THAT(updates.Values,
                    ElementsAre(CurrencyUpdate{CurrencyUpdateReason::DebugConsole, type, 10 - before, 10}))
            << option;
    }

    // Taking 1000 from 10 would end at -990, so the whole change is refused and the balance stays
    // at 10. Setting a negative value is treated differently: -5 is raised to 0.
    Resolve<IDebugConsoleCurrenciesController>().AddCurrencyValue(Coins, -1000);
    EXPECT_EQ(Balance(Coins), 10);
    Edit("Coins", "-5");
    EXPECT_EQ(ValueOf("Coins"), "0");
}

TEST_F(CheatsTest, ABalanceIsReadFromItsSaveUntilItHasLoaded) {
    StartAtHome();
    SetBalance(CurrencyType::Coins, 42);
    Restart();
    // Stops while the loading menu is up, the short time in which the save exists but the balance
    // has not been filled from it.
    ASSERT_TRUE(StepUntil([this] { return Menu() == "LoadingMenu"; }));
    // Shows that the live balance is still empty. Without this, the 42 below could come from a
    // balance that had already loaded, and the test would prove nothing about reading the save.
    ASSERT_EQ(Balance(CurrencyType::Coins), 0);
    EXPECT_EQ(Resolve<IDebugConsoleCurrenciesController>().GetCurrencyValue(CurrencyType::Coins), 42);
}

TEST_F(CheatsTest, ADiscountLastsOneMinute) {
    using enum TimedDiscountType;
    StartAtHome();
    OpenPage("Shop");
    const auto& discounts = Resolve<ITimedDiscounts>();
    for (const TimedDiscountType type :
         {BonusWordStarBoost, RevealWord, RevealLetter, TripleHint, AdFreeDoubleStars, AdFreeTripleStars}) {
        // Checked before each tap, so a discount started by an earlier option in the loop would be
        // noticed.
        EXPECT_FALSE(discounts.IsActive(type));
        Use("SetTimedDiscountFor" + std::string(EnumName(type)) + "For1Minute");
        EXPECT_TRUE(discounts.IsActive(type));
    }
    // Only the discount set last is timed, because the others started earlier and scrolling to an
    // option can itself take seconds. At 58 seconds it must still run, and at 58 + 4 = 62 seconds
    // it must be over, which leaves about two seconds either side for the frames spent tapping.
    Wait(58);
    EXPECT_TRUE(discounts.IsActive(AdFreeTripleStars));
    Wait(4);
    EXPECT_FALSE(discounts.IsActive(AdFreeTripleStars));
}

TEST_F(CheatsTest, OnlyTheRatingPromptAndTheOfferAfterTheShopCanBeShown) {
    StartAtHome();
    // This type is neither of the two that the stream lets through, so no popup may appear.
    Resolve<IDebugConsoleShowPopupStream>().ShowPopup(menus::PopupType::ApplicationQuit);
    OpenPage("Popups");
    EXPECT_EQ(Popup(), "");
    // Both are requested while the panel is open. They come up one at a time after it closes, and
    // the rating prompt appears only once Back has dismissed the first.
    Use("ShowPostShopPopup");
    Use("ShowRateTheGamePopup");
    TogglePanel();
    Until("PostShopRewarded");
    Wait(4);
    Back();
    Until("RateApplicationAfterEndGameSplash");
}

TEST_F(CheatsTest, TheInterfaceHidesOnlyInsideALevel) {
    // Looks at two parts of the interface in different ways: the zone by its alpha and the canvas
    // by its visibility. Pair(1, true) therefore means shown and Pair(0, false) hidden.
    const auto shown = [this] {
        return std::pair(Item("Proto/WidthFirstCanvas/Zones/BoniiZone").Alpha(), IsVisible("Foreground/Canvas"));
    };
    StartAtHome();
    OpenPage("Acquisition");
    // At home the switch itself changes to false, yet both parts stay as they were.
    Use("InGameButtonVisibility");
    EXPECT_EQ(ValueOf("InGameButtonVisibility"), "false");
    EXPECT_THAT(shown(), Pair(1, true));

    SkipToLevel(2);
    WaitUntilIdle();
    OpenPage("Acquisition");
    Use("GreenBackgroundActive");
    // The first use inside the level hides the interface although the switch was already turned
    // off at home, so that earlier use does not carry over into the level.
    Use("InGameButtonVisibility");
    EXPECT_TRUE(IsVisible("MenusGrayBackground/GreenBackground"));
    EXPECT_THAT(shown(), Pair(0, false));
    Use("InGameButtonVisibility");
    EXPECT_THAT(shown(), Pair(1, true));
}

TEST_F(CheatsTest, ALevelCanBeForgottenAndEnded) {
    StartAtLevel(2);
    // Makes some progress so that a checkpoint file is there to be deleted; the assert below
    // confirms it.
    Find(0);
    ASSERT_TRUE(std::filesystem::exists(LevelFile()));
    OpenPage("SaveData");
    Use("ClearInGameCheckpointSaveData");
    EXPECT_FALSE(std::filesystem::exists(LevelFile()));

    OpenPage("General");
    // Runs after the checkpoint has been cleared, so ending the level must not depend on that
    // file.
    Use("EndCurrentGameplay");
    Until("EndGameMenu");
}

TEST_F(CheatsTest, TheWheelPaysTheChosenRewardAndCanBeSpunAgain) {
    // The fixture turns the daily bonus off for all panel tests. This one needs it, so the setting
    // is removed, and the minimum level lowered, before the game starts.
    Options.Config.erase("daily_bonus_available");
    Options.Config["daily_bonus_min_level_to_show"] = "1";
    StartAtHome();
    OpenPage("Daily Rewards");
    Use("NextDailyRewardIsTimeDiscountStars");
    TogglePanel();
    Wait(2);
    Click("SplashMenu/DailyRewardButton");
    Click("DailyReward/SpinButton");
    EXPECT_TRUE(
        StepUntil([this] { return Resolve<ITimedDiscounts>().IsActive(TimedDiscountType::BonusWordStarBoost); }));

    const auto& spins = Resolve<daily::IDailyRewardAvailableController>();
    // The wheel's back button can be tapped only when the reward sequence is over. The free spin
    // is then used up, which gives the reset something to restore.
    ASSERT_TRUE(StepUntil([this] { return CanTap("DailyReward/BackButton"); }));
    EXPECT_FALSE(spins.FreeSpinAvailable());
    OpenPage("Daily Rewards");
    Use("ResetDailyReward");
    EXPECT_TRUE(spins.FreeSpinAvailable());
}

TEST_F(CheatsTest, ThePremiumWheelOpensWithAnAddedSpinAndTheChosenReward) {
    StartAtHome();
    const int before = Balance(CurrencyType::BonusRevealWord);
    OpenPage("Premium Daily Reward");
    // Open comes last, after the spin has been added and the reward chosen.
    for (const char* option : {"AddSpin", "NextPremiumDailyRewardIsRevealWord", "Open"}) Use(option);
    TogglePanel();
    Click("PremiumDailyReward/SpinButton");
    EXPECT_TRUE(StepUntil([&] { return Balance(CurrencyType::BonusRevealWord) > before; }));
    // The game starts with 200 coins, so the wheel neither charged for the spin nor paid coins in
    // place of the chosen reward.
    EXPECT_EQ(Balance(CurrencyType::Coins), 200);
}

TEST_F(CheatsTest, MissionRequestsAreRelayedAndLeaveTheMissionAlone) {
    using enum meta::MissionV2Type;
    StartAtHome();
    const auto& cheats = Resolve<IDebugConsoleMissionController>();
    // The recorders must exist before the options are used, to catch the requests as they are
    // sent.
    const Recorder<int> steps(cheats.SetCompletedStepsStream());
    const Recorder<meta::MissionV2Type> types(cheats.SetMissionTypeStream());
    // Merging the two streams into one recorder also checks their order: 1 stands for a mission
    // reset and 2 for a reset of the collected steps.
    const Recorder<int> resets(Merge(cheats.ResetMissionStream().To(1), cheats.ResetCollectedStepsStream().To(2)));
    OpenPage("Missions");

    Edit("SetCompletedSteps", "3");
    const std::vector kinds{FindSpecificLengthWords, CollectBonusWords, CompleteLevels, PlayDuration, CollectStars,
                            CollectCrescentMoons};
    for (const auto type : kinds) Use("SetMissionAs" + std::string(EnumName(type)));
    Use("ResetMission");
    Use("ResetCollectedSteps");

    EXPECT_THAT(steps.Values, ElementsAre(3));
    EXPECT_EQ(types.Values, kinds);
    EXPECT_THAT(resets.Values, ElementsAre(1, 2));
    // No mission is running, so the requests reached the streams without starting one. The steps
    // field reads -1 and does not keep the 3 typed into it.
    EXPECT_FALSE(Resolve<meta::MissionsV2ProgressionController>().RunningMission().Value());
    EXPECT_EQ(ValueOf("SetCompletedSteps"), "-1");
}

TEST_F(CheatsTest, ACollectedAchievementWaitsAgain) {
    StartAtHome();
    OpenPage("General");
    // High enough in levels and stars for at least one achievement to be waiting, which at(0)
    // below relies on.
    Edit("LastCompletedLevelIndex", "100");
    Edit("Stars", "5000");
    auto& achievements = Resolve<meta::AchievementsController>();
    // A copy, because collecting the tier may change the list it was taken from.
    const auto tier = achievements.AchievementsWaitingToBeCollected().Value().at(0);
    achievements.Collect(tier);
    ASSERT_TRUE(achievements.IsCollected(tier));
    OpenPage("Achievements");
    Use("SetCompletedAchievementsAsNonCollected");
    EXPECT_FALSE(achievements.IsCollected(tier));
}

TEST_F(CheatsTest, TheQuizSaveIsRewritten) {
    StartAtHome();
    OpenPage("Quiz");
    Edit("NbQuizCompleted", "3");
    EXPECT_EQ(ValueOf("NbQuizCompleted"), "3");
    const auto& save = Resolve<meta::ICurrentQuizSaveController>().CurrentSave();
    Edit("QuizIndex", "2");
    // Rewarded is a switch that only sets the argument, and SetQuizRewarded writes it to the quiz
    // chosen by QuizIndex. It starts off, so the first round writes true and the second false.
    for (const bool rewarded : {true, false}) {
        Use("Rewarded");
        Use("SetQuizRewarded");
        EXPECT_EQ(save.Value().IsRewarded(2), rewarded);
    }
    Use("ClearQuizSaveData");
    EXPECT_THAT(save.Value().Entries, IsEmpty());
}

TEST_F(CheatsTest, TheAvatarOperationsTakeTheirArgumentsFromTheFields) {
    StartAtHome();
    const auto& avatars = Resolve<meta::ICollectionService>(meta::CollectionType::Avatar);
    OpenPage("Avatar Collection");
    // Picks a category and an item itself and writes both indexes into the fields. The test reads
    // them back, and the operations below work on the same item.
    Use("IncrementRandomCategoryAndItemAvatar");
    const int category = std::stoi(ValueOf("AvatarCollectionCategoryIndex"));
    const int item = std::stoi(ValueOf("AvatarCollectionItemIndex"));
    EXPECT_NE(avatars.GetCategoryItem(category, item).Progress, 0);

    Edit("AvatarCollectionItemProgress", "2");
    Use("SetAvatarCollectionItemProgress");
    EXPECT_EQ(avatars.GetCategoryItem(category, item).Progress, 2);
    Use("SetAvatarCollectionCategoryComplete");
    EXPECT_TRUE(avatars.GetCategory(category).IsCompleted());
    Use("ResetAvatarCollectionCategoryItems");
    EXPECT_EQ(avatars.GetCategoryItem(category, item).Progress, 0);
    // The first option flips the switch from true to false and the second applies it to the
    // category. Neither is enough alone.
    Use("AvatarCollectionCategoryVisibility");
    Use("SetCollectionAvatarCategoryVisibility");
    EXPECT_FALSE(avatars.GetCategory(category).IsVisible);
    Use("ResetAvatarCollectionDefault");
    EXPECT_TRUE(avatars.GetCategory(category).IsVisible);

    // There is no such category, so the operation must report exactly one error.
    Edit("AvatarCollectionCategoryIndex", "999");
    Use("SetAvatarCollectionCategoryComplete");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(CheatsTest, TutorialsAreForgotten) {
    const struct {
        const char* Page;
        const char* Option;
        // The keys must match the stored ones letter for letter. The first leaderboard key has the
        // language, en_US, joined on without a separator.
        const char* Key;
    } tutorials[] = {
        {"Tutorials", "SetInGameRewardedAdTutorialAsNotShown", "InGame_RewardedAd_Tutorial_Shown"},
        {"Missions", "SetGiftTutorialAsNotShown", "InGameRewards_Gift_Tutorial_Shown"},
        {"Leaderboard", "SetLeaderboardTutorialNotDisplayed", "leaderboard_tutorial_shownen_US"},
        {"Leaderboard", "SetProfileTutorialNotDisplayed", "profile_Name_tutorial_shown"},
        {"Leaderboard", "SetInGameHeaderTutorialNotDisplayed", "leaderboard_in_game_button_tutorial_shown"},
    };
    StartAtHome();
    for (const auto& [page, option, key] : tutorials) {
        // Marks the tutorial as shown first, so that the 0 read afterwards is the work of the
        // option.
        PreferenceStore::SetInt(key, 1);
        OpenPage(page);
        Use(option);
        EXPECT_EQ(PreferenceStore::GetInt(key), 0) << option;
    }
}

TEST_F(CheatsTest, TheChosenGroupOfAnExperimentLastsAndAnUnknownOneIsRefused) {
    Engine::Options game = app::DescribeGame();
    // Replaces the installer of the last scene: the usual bindings go in first, then the
    // experiment is unbound and bound again with groups a and b. Unbinding has to follow the
    // install, as there is nothing to remove before it.
    game.Scenes.back().Install = [](Container& container) {
        container.Install<app::MainSceneInstaller>();
        container.Unbind<levels::IABTestConfiguration>();
        container.BindValue(levels::FullCustomABTestConfiguration({"a"}, {"b"}, "colours"))
            .As<levels::IABTestConfiguration>();
    };
    Start(game);
    Until("SplashMenu");
    OpenPage("A/B Testing");
    EXPECT_EQ(ValueOf("AbTestingExperiment"), "colours");
    Edit("AbTestingGroup", "b");
    // Group c does not exist, so it is refused with an error and must leave b in place, which the
    // second start confirms.
    Edit("AbTestingGroup", "c");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no group")));

    // Starts with the same changed description, since the default one would not contain this
    // experiment.
    Start(game);
    Until("SplashMenu");
    OpenPage("A/B Testing");
    EXPECT_EQ(ValueOf("AbTestingGroup"), "b");
}

TEST_F(CheatsTest, ReportsComeUpOnScreen) {
    StartAtHome();
    OpenPage("LevelDesign");
    Use("CheckLevelDesign");
    // One frame is enough for the report to reach the screen.
    Step();
    EXPECT_TRUE(Shows("... Level design check complete !"));

    OpenPage("AppLovin Max");
    Use("ShowAppLovinDiagnosticPopup");
    Until("DeviceNotice");
}

}  // namespace
}  // namespace tessary::debug
