/*
 * Drives whole levels by traces, taps and the back control, then checks what is shown, emitted and
 * saved. Most tests start at level 5 through the shared fixture and bring the game to one awkward
 * moment, such as a skipped animation, an opening shop or a damaged save. Recorders are created
 * before the action they observe, as they collect what streams emit. The last two tests need no
 * running game and check the progress bars and the end-of-level state machine directly.
 */
#include <nlohmann/json.hpp>

#include <filesystem>

#include "ingame/flow/end_of_level.h"
#include "ingame/flow/game_completed_machines.h"
#include "ingame/flow/in_game_cues.h"
#include "ingame/flow/in_game_signals.h"
#include "ingame/flow/internal/level_transitions.h"
#include "ingame/header/internal/title_controller.h"
#include "ingame/tests/level_test.h"
#include "menus/popups/popup_state.h"
#include "platform/storage/files.h"
#include "platform/testing/frame_test.h"

namespace tessary::ingame {
namespace {

class FlowTest : public LevelTest {
protected:
    // Counts from the view of the running level and not from the save files, so it shows what a
    // restored level really took over.
    int FoundWords() {
        const Json view = Look();
        return static_cast<int>(
            std::ranges::count_if(view.at("words"), [](const Json& word) { return word.at("found").get<bool>(); }));
    }
};

TEST_F(FlowTest, ALevelIsReportedOnceWithItsStars) {
    StartAtLevel(5);
    EXPECT_TRUE(Shows("Level 5"));
    EXPECT_TRUE(Shows(Level().SubTheme));
    EXPECT_FALSE(IsVisible("InGame/Header/StarCounter"));
    const Recorder results(Resolve<levels::IGameCompletedStream>());
    const Recorder ended(Resolve<IObservable<GameplayEndedInfo>>());
    const Recorder scoreShown(Resolve<InGameSignalsExposer>().On(InGameSignal::ScoreDisplayedSignal));
    // The expected score is the number of words, so a perfect win brings one point for each.
    const int words = Level().NbWords();

    Play(1);
    ASSERT_EQ(results.Values.size(), 1);
    EXPECT_EQ(results.Values[0].Score, words);
    EXPECT_EQ(results.Values[0].UserLevelStatus, levels::UserLevelStatus::WinPerfect);
    ASSERT_EQ(ended.Values.size(), 1);
    EXPECT_EQ(ended.Values[0].GameplayType, "grid");
    EXPECT_EQ(FrameLoop::Current().TimeScale(), 1);

    Play(1);
    // The second result must belong to level 6, which shows that the first play moved the game on
    // and was not reported again.
    EXPECT_EQ(results.Values.at(1).CompletedLevel->LevelIndex(), 6);
    EXPECT_EQ(scoreShown.Values.size(), 1);
}

TEST_F(FlowTest, SkippingTheExitAnimationDoesNotReportTheLevelTwice) {
    StartAtLevel(5);
    const Recorder triggers(Resolve<levels::IEndGameTriggerStream>());
    const Timeline exit = Item(ExitLevelTimelineId);
    // The exit animation is made far longer than the test, so that only the tap can end it.
    exit.Set("duration", 1000);
    for (const levels::LevelWord& word : Level().Words) Trace(ToUtf8(word.Word));

    Until("InGame/AcceleratorExitAnimation");
    Tap("InGame/AcceleratorExitAnimation");
    EXPECT_FALSE(exit.IsPlaying());
    Until("EndGameMenu");
    // Both the tap and the end of the animation could trigger the end of the game, hence exactly
    // one trigger is expected.
    EXPECT_EQ(triggers.Values.size(), 1);
    EXPECT_EQ(FrameLoop::Current().TimeScale(), 1);
}

TEST_F(FlowTest, ALevelThatEndsWhileTheShopOpensStillShowsItsEnd) {
    StartAtLevel(5);
    Timeline(Item(ExitLevelTimelineId)).Set("duration", 1000);
    for (const levels::LevelWord& word : Level().Words) Trace(ToUtf8(word.Word));
    // A tap on the coins or a lack of them opens the shop; its menus are still changing as the level ends.
    auto& menus = Resolve<menus::ICurrentMenuStateController>();
    menus.TransitionToMenu(menus::MenuType::ShopMenu);
    // The case exists only while the shop's transition is unfinished. If it were already done, the
    // rest would prove nothing.
    ASSERT_FALSE(menus.CurrentMenuState().Value().HasState(menus::TransitionState::Done));

    // Reports the end of the level's transition by hand, so that it falls within the menu change
    // instead of after the long timeline.
    Resolve<LevelCompletedTransitionCompletedService>().InformLevelCompletedTransitionCompleted();
    Until("EndGameMenu");
    EXPECT_THAT(TakeErrors(), ::testing::IsEmpty());
}

TEST_F(FlowTest, CancellingTheInstantTitleGivesTimeItsPaceBack) {
    StartAtLevel(5);
    CancellationTokenSource entry;
    const Task<> title = Resolve<InGameTitleController>().ShowTitleInstant(true, entry.Token());
    // The instant title runs time at 100 times its pace. No frame is stepped between the
    // cancellation and the last check, so the pace must be restored within Cancel itself.
    ASSERT_EQ(FrameLoop::Current().TimeScale(), 100);
    entry.Cancel();
    EXPECT_EQ(FrameLoop::Current().TimeScale(), 1);
}

TEST_F(FlowTest, AFailedTransitionLeavesTheGamePlayable) {
    StartAtLevel(5);
    // Once the machine has forgotten its gameplay, there is no transition for leaving.
    dynamic_cast<gameplay_model::IInGameResettable&>(Resolve<gameplay_model::ICurrentGameplayService>()).InGameReset();
    LeaveByHomeButton();
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("don't exist")));
    // The expected error is taken first, then a full level is played to show that the failed leave
    // blocked nothing.
    Play(1);
}

TEST_F(FlowTest, ThePreviewSpellsTheTraceAndGoesWithIt) {
    StartAtLevel(5);
    const Vec2 middle = ToPixels(Item("WordSearch/Grid").Position());
    Press(middle + Vec2{0, 20});
    // A drag of 100 pixels to the right covers two letters, hence the preview's size of 2 below.
    Move(middle + Vec2{100, 20});
    EXPECT_TRUE(IsVisible("InGame/WordPreview"));
    EXPECT_EQ(Item("InGame/WordPreview").Get("text").AsString().size(), 2);
    Release(middle + Vec2{100, 20});
    WaitUntilIdle();
    EXPECT_FALSE(IsVisible("InGame/WordPreview"));
}

TEST_F(FlowTest, TheLevelCannotBeLeftWhileAWordIsInTheAir) {
    StartAtLevel(5);
    Trace(ToUtf8(Level().Words[0].Word));
    // Back comes right after the trace, with no wait, while the word is still on its way. The same
    // call leaves the level once everything is idle.
    Back();
    WaitUntilIdle();
    EXPECT_EQ(Menu(), "InGameMenu");
    Back();
    Until("SplashMenu");
}

TEST_F(FlowTest, TheHeaderLeadsHomeWhileAFreeSpinWaits) {
    StartAtLevel(5);
    EXPECT_FALSE(IsVisible("InGame/Header/Box")) << "the way here used today's spin";

    // Two days on, a new free spin is due, and the header's box appears in the next level.
    SetClock(Resolve<IClock>().Now().AddDays(2));
    Play(1);
    Click("EndGameMenu/NextLevelButton");
    Enter();
    Click("InGame/Header/Box");
    PlayUntil("SplashMenu/PlayButton");
}

TEST_F(FlowTest, TheLevelHidesOnlyUnderAPopupThatTakesTheScreen) {
    StartAtLevel(5);
    const auto covered = [this] { return Item("InGameMenu").Get("levelHidden").AsBool(); };
    auto& popups = Resolve<Subject<menus::WantToShowPopup>>();
    popups.OnNext({menus::PopupType::HelpPopup});
    // Both popups are asked for at once. The help popup comes first and the large one queues
    // behind it, so the level must stay visible until the first is closed.
    popups.OnNext({menus::PopupType::TripleStars});
    Until("HelpPopup");
    EXPECT_FALSE(covered()) << "the large popup is only waiting";

    Back();
    Until("TripleStars");
    EXPECT_TRUE(covered());
}

TEST_F(FlowTest, AMissionGainStandingWhenALargePopupCameStartsAfreshAsTheHeaderComesBack) {
    StartAtLevel(5);
    const Timeline gain(Item("InGameMenu/IncrementMissionTimeline"));
    const Node gainText = Item("InGameMenu/IncrementMissionText");
    gain.Play();
    Wait(0.5);
    // Pausing at half a second leaves the gain text fully opaque, as if the large popup had caught
    // it in the middle.
    gain.Pause();
    ASSERT_EQ(gainText.Alpha(), 1);

    Resolve<Subject<menus::WantToShowPopup>>().OnNext({menus::PopupType::TripleStars});
    Until("TripleStars");
    EXPECT_FALSE(IsVisible("InGameMenu/HomeButton"));
    TapWhenReady("Popup/CloseButton");
    // The text is opaque again when the header returns, and two seconds of steps are enough for it
    // to fade out, so the timeline runs and is not left paused.
    ASSERT_TRUE(StepUntil([this] { return IsVisible("InGameMenu/HomeButton"); }));
    EXPECT_EQ(gainText.Alpha(), 1);
    Step(2);
    EXPECT_EQ(gainText.Alpha(), 0);
}

TEST_F(FlowTest, TheLevelShowsOnlyOnItsMenuAndUnderTheEndOfTheLevel) {
    StartAtLevel(5);
    const auto covered = [this] { return Item("InGameMenu").Get("levelHidden").AsBool(); };
    EXPECT_FALSE(covered());
    LeaveByHomeButton();
    EXPECT_TRUE(covered());
    Enter();
    EXPECT_FALSE(covered());
    Play(1);
    // The end menu is a menu of its own, yet the level stays drawn beneath it, unlike under the
    // home menu.
    EXPECT_EQ(Menu(), "EndGameMenu");
    EXPECT_FALSE(covered());
}

TEST_F(FlowTest, ResumesAfterLeavingAndAfterQuitting) {
    StartAtLevel(5);
    // One word is found before leaving by the home button and one before a full restart, so both
    // ways back must keep the count: 1, then 2.
    Find(0);
    LeaveByHomeButton();
    Enter();
    EXPECT_EQ(FoundWords(), 1);

    Find(1);
    RestartAndEnter();
    EXPECT_EQ(FoundWords(), 2);
    EXPECT_EQ(Item("InGame/Header/StarCounter").Get("text").AsString(), "2");
    EXPECT_TRUE(IsVisible("InGame/Header/StarCounter"));
}

TEST_F(FlowTest, ASaveThatCannotBeWrittenLeavesNeitherFile) {
    StartAtLevel(5);
    Find(0);
    ASSERT_TRUE(FileExists(LevelFile()) && FileExists(GameplayFile()));

    // The mode's file goes first, and its failure takes the level's older file along.
    DeleteFile(GameplayFile());
    // A folder with the file's name makes the write fail.
    CreateFolder(GameplayFile());
    Find(1);
    EXPECT_THAT(TakeErrors(), ::testing::Contains(::testing::HasSubstr("Could not write")));
    EXPECT_FALSE(FileExists(LevelFile()));

    // The empty folder is removed so that the next save succeeds. That save also holds the second
    // word, whose own save failed, which gives 3 words after the restart.
    std::filesystem::remove(GameplayFile());
    Find(2);
    RestartAndEnter();
    EXPECT_EQ(FoundWords(), 3);
}

TEST_F(FlowTest, AFinishedLevelStartsAfreshWhenChosenAgain) {
    StartAtLevel(5);
    Play(1);
    // Finishing the level deletes both files, so choosing it again finds nothing to resume.
    EXPECT_FALSE(FileExists(LevelFile()));
    EXPECT_FALSE(FileExists(GameplayFile()));

    SkipToLevel(5);
    WaitUntilIdle();
    EXPECT_EQ(FoundWords(), 0);
    EXPECT_EQ(Stars(), 0);
}

TEST_F(FlowTest, ADamagedSaveStartsTheLevelAfresh) {
    using Damage = void (*)(Json&);
    // Each entry spoils the save in one way: version, level, letters, progress, gameplay type or
    // found words. The last one leaves the level's file as it was and deletes the mode's file
    // instead.
    const Damage damages[] = {
        [](Json& save) { save["Version"] = 1; },
        [](Json& save) { save["Config"]["CurrentLevel"] = 6; },
        [](Json& save) { save["Config"]["LettersInLine"] = "ABC"; },
        [](Json& save) { save.erase("Progress"); },
        [](Json& save) { save["Progress"]["GameplayType"] = 7; },
        [](Json& save) { save["Progress"]["GameplayType"] = 3; },
        [](Json& save) { save["Progress"]["ValidWordsFound"] = nullptr; },
        [](Json& save) { save["Progress"]["ValidWordsFound"] = Json::array({"XYZZY"}); },
        [](Json&) { DeleteFile(GameplayFile()); },
    };
    StartAtLevel(5);
    for (const Damage& damage : damages) {
        // The loop variable is a reference into the array, so the difference of the addresses is
        // the index of the failing case.
        SCOPED_TRACE(&damage - damages);
        // Each round starts from an empty level, as the round before ended with no words found, so
        // the first word can be found again and a new save is written.
        Find(0);
        Json save = Json::parse(ReadFile(LevelFile()));
        damage(save);
        ReplaceFile(LevelFile(), save.dump());

        RestartAndEnter();
        EXPECT_EQ(FoundWords(), 0);
        EXPECT_EQ(Stars(), 0);
        EXPECT_TRUE(Shows("Level 5"));
    }
}

TEST_F(FlowTest, TheOptionsRestartTheLevelOnlyWhenConfirmed) {
    StartAtLevel(5);
    Find(0);
    LeaveByHomeButton();
    Click("SplashMenu/BurgerMenuButton");
    Click("BurgerMenu/OptionsButton");

    Click("Options/ReinitLevel");
    Click("Popup/Choice/DeclineButton");
    // The question is first declined, which must leave the save in place, and then accepted, which
    // must delete both files.
    EXPECT_TRUE(FileExists(LevelFile()));

    Click("Options/ReinitLevel");
    Click("Popup/Choice/AcceptButton");
    Until("ReinitSaveConfirm");
    EXPECT_FALSE(FileExists(LevelFile()));
    EXPECT_FALSE(FileExists(GameplayFile()));
}

TEST(EndOfLevelTest, TheBarsStopAtTheEndOfTheirStep) {
    // The gift step starts at 20 stars and is 10 long. From 25 the bar starts at (25 - 20) / 10 =
    // 0.5. The end would be 33 - 20 = 13, which is held to 10, a full bar.
    const ProgressBarConfig bars{.TotalStartStars = 25,
                                 .TotalEndStars = 33,
                                 .CurrentGiftStep = {.MaxStarsConfig = 10},
                                 .TotalStarsForZeroCurrentStepGift = 20};
    EXPECT_EQ(bars.GiftProgressBarStartFillPercent(), 0.5);
    EXPECT_EQ(bars.GiftProgressBarEndValue(), 10);
    EXPECT_EQ(bars.GiftProgressBarEndFillPercent(), 1);
    // No theme step is given here, which yields an end value of -1 and a bar that reads as full.
    EXPECT_EQ(bars.ThemeProgressBarEndValue(), -1);
    EXPECT_EQ(bars.ThemeProgressBarStartFillPercent(), 1);
}

TEST(EndOfLevelTest, ARewardedVideoLeadsBackToTheWaitingScreen) {
    using enum GameCompletedMenuEvent;
    GameCompletedStateMachine machine;
    // Open comes a second time after the rewarded button, as the menu returns from the video. One
    // more completed animation must then lead to the waiting screen and not through the whole
    // opening again.
    for (const auto event :
         {Open, PrepareMenuComplete, HandleAnimationComplete, HandleAnimationComplete, HandleAnimationComplete,
          HandleRewardedButtonClicked, Open, HandleRewardedCompleted, HandleAnimationComplete}) {
        machine.HandleTransitionEvent(event);
    }
    EXPECT_EQ(machine.CurrentState(), GameCompletedMenuState::WaitingWithTimer);
}

}  // namespace
}  // namespace tessary::ingame
