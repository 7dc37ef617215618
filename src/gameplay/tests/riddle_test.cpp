/*
 * Plays a riddle level through its real screens, from the grid to the riddle and on to the
 * end-of-game menu, and checks visible items, balances and the save file. SolveTheGrid returns
 * once the riddle zone is reached, while StartRiddle also waits until the opening has settled;
 * tests about the opening itself use the first, those that guess or press keys use the second.
 * Tests that cross a restart or leave the level read the save back from disk.
 */
#include "gameplay-model/riddle/riddle_data.h"
#include "gameplay/riddle/internal/riddle_keyboard.h"
#include "ingame/tests/level_test.h"
#include "platform/storage/files.h"

namespace tessary::gameplay {
namespace {

using economy::CurrencyType;
using gameplay_model::RiddleGameplaySaveData;
using gameplay_model::RiddleLetterState;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr int FirstRiddleLevel = 198;
constexpr const char* GotIt = "Foreground/MessageBox/GotItButton";

class RiddleTest : public ingame::LevelTest {
protected:
    void SolveTheGrid() {
        StartAtLevel(FirstRiddleLevel);
        PlayUntil("Riddle/Zone");
    }

    void StartRiddle() {
        SolveTheGrid();
        WaitUntilIdle();
    }

    std::string Solution() const { return ToUtf8(Level().RiddleWord); }

    // Parses the gameplay file afresh on each call, so values taken before and after a restart
    // compare what was written, not objects held in memory.
    static RiddleGameplaySaveData Saved() { return DeserializeJson<RiddleGameplaySaveData>(ReadFile(GameplayFile())); }
};

TEST_F(RiddleTest, TheSolutionPaysItsLineIntoTheChestAndCompletesTheLevel) {
    SolveTheGrid();
    Until(GotIt);
    WaitUntilIdle();
    EXPECT_TRUE(Item("InGame/ForegroundParticles").Children().empty());
    EXPECT_TRUE(CanTap("InGame/Bonus/RevealStartLetter"));
    EXPECT_FALSE(IsVisible("InGame/Bonus/RevealWord"));
    // Taken before the deliberate miss, so the later check for 8 more also proves that a miss pays
    // nothing.
    const int chest = Balance(CurrencyType::Safe);

    Miss();
    Until(GotIt);
    WaitUntilIdle();
    Guess(Solution());
    EXPECT_EQ(Balance(CurrencyType::Safe), chest + 8);
    Until("EndGameMenu");
}

TEST_F(RiddleTest, AResetDuringTheFlightLeavesNoSparkBehind) {
    SolveTheGrid();
    Wait(1);
    const Node layer = Item("InGame/ForegroundParticles");
    // Without sparks in the layer at this moment, finding it empty after the reset would prove
    // nothing.
    ASSERT_FALSE(layer.Children().empty());

    Resolve<gameplay_model::IGameplayReset>(gameplay_model::GameplayEnum::Riddle).Reset();
    Step(2);
    EXPECT_TRUE(layer.Children().empty());
    EXPECT_FALSE(IsVisible("Riddle/FireFly/Body"));
}

TEST_F(RiddleTest, OnlyAWordCanBeSubmitted) {
    StartRiddle();
    // Repeats the solution's first letter once more than the solution has letters: for a
    // five-letter solution starting with A the guess is AAAAAA.
    Guess(ToUtf8(std::u16string(Level().RiddleWord.size() + 1, Level().RiddleWord[0])));
    EXPECT_TRUE(StepUntil([this] { return Shows("Not a valid word"); }, 1));
    EXPECT_FALSE(CanTap("Riddle/ValidateButton"));

    // One press of erase has to be enough to take the message down.
    Click("Riddle/EraseButton");
    Wait(0.5);
    EXPECT_FALSE(Shows("Not a valid word"));
}

TEST_F(RiddleTest, ItsViewsRefuseWhatTheyCannotShowSayWhyAndPlayOn) {
    StartRiddle();
    auto& keyboard = Resolve<RiddleKeyboardExposer>("Riddle/KeyboardExposer");
    // The index in the expected message equals the size of this list, 15, although its last
    // element is at 14.
    const std::vector<gameplay_model::RiddleKeyboardLetter> tooMany(15, {u'A', RiddleLetterState::InProgress});
    EXPECT_THAT([&] { keyboard.Setup(tooMany); },
                ThrowsMessage<std::out_of_range>(StrEq("list of letter per line badly initialized index: 15")));
    RiddleKeyboardLetterExposer& key = keyboard.GetLetterExposer(Level().RiddleWord[0]);
    EXPECT_THAT([&] { key.SetVisualState(static_cast<RiddleLetterState>(6)); },
                ThrowsMessage<std::out_of_range>(StrEq("The state 6 is not handled")));

    // The firefly holds no letter once the Riddle has opened.
    EXPECT_EQ(Resolve<FireFlyExposer>(FireFlyExposer::BindingName).SendFireFlyToTarget(key, 0, 1, 0.3, 0.6).Duration(),
              0);
    // Unlike the two refusals above, this one does not throw: the call gives back a duration of 0
    // and logs exactly one error.
    EXPECT_THAT(TakeErrors(), ElementsAre("Trying To send fierFly on element when no fierefly As been colected"));

    // Solving the riddle after the three refusals shows that none of them left the views in a
    // broken state.
    Guess(Solution());
    Until("EndGameMenu");
}

TEST_F(RiddleTest, GuessesAndHintsSurviveARestart) {
    StartRiddle();
    const int hints = Balance(CurrencyType::BonusHint);
    Miss();
    WaitUntilIdle();
    Click("InGame/Bonus/RevealStartLetter");
    // Read with no explicit wait after the hint is pressed, so the miss and the hint must both be
    // on disk by now. The whole record is compared again after the restart.
    const RiddleGameplaySaveData before = Saved();
    EXPECT_EQ(before.AlreadyPlayedWords.size(), 1);
    EXPECT_GT(before.HintedLetterCount, 0);
    EXPECT_EQ(Balance(CurrencyType::BonusHint), hints - 1);

    RestartAndEnter();
    EXPECT_TRUE(IsVisible("Riddle/Zone"));
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(Stars(), Level().NbWords());
    Play(1);
}

TEST_F(RiddleTest, LeavingDropsTheTilesAndKeysAndComingBackMakesThemAgain) {
    StartRiddle();
    Miss();
    WaitUntilIdle();
    // Adds the keyboard's keys to the tiles of each word line, so a sum of 0 after leaving means
    // that both kinds are gone, not just one.
    const auto tileCount = [this] {
        size_t tiles = Item("Riddle/KeyboardExposer").Call("keys").AsList().size();
        for (const Value& line : Item("Riddle/Word/List/").Call("lines").AsList())
            tiles += line.AsNode().Call("tiles").AsList().size();
        return tiles;
    };
    ASSERT_GT(tileCount(), 0);

    LeaveByHomeButton();
    EXPECT_EQ(tileCount(), 0);

    Enter();
    EXPECT_EQ(Saved().AlreadyPlayedWords.size(), 1);
    Guess(Solution());
    Until("EndGameMenu");
}

TEST_F(RiddleTest, TheSixthMissShowsTheWordAndEndsTheLevelEvenAfterARestart) {
    StartRiddle();
    for (int line = 0; line < 6; ++line) Miss();
    Until("RiddleGameplayOver");
    EXPECT_TRUE(Shows(Solution()));
    // The game over panel must stay until the player accepts it; time alone may not move on to the
    // next menu.
    Wait(5);
    EXPECT_EQ(Menu(), "InGameMenu");

    // Restarts without accepting, so the lost state has to come back from the save and show the
    // panel again with no further miss.
    Restart();
    Until("SplashMenu");
    OpenLevel();
    Until("RiddleGameplayOver");
    Click("Riddle/GameOver/AcceptButton");
    Until("EndGameMenu");
}

TEST_F(RiddleTest, SkippingAsksFirstAndPaysNothing) {
    StartRiddle();
    const int chest = Balance(CurrencyType::Safe);
    // The popup's buttons read the other way round from what one may expect: accept keeps the
    // riddle going, and decline is the one that skips to the end.
    Click("Riddle/SkipButton");
    Click("Riddle/SkipPopup/AcceptButton");
    Wait(3);
    EXPECT_TRUE(IsVisible("Riddle/Zone"));

    Click("Riddle/SkipButton");
    Click("Riddle/SkipPopup/DeclineButton");
    Until("EndGameMenu");
    EXPECT_EQ(Balance(CurrencyType::Safe), chest);
}

TEST_F(RiddleTest, AResetInTheMiddleOfAHintLeavesNothingBusy) {
    StartRiddle();
    Click("InGame/Bonus/RevealStartLetter");
    auto& riddle = Resolve<gameplay_model::IActivityAccessorProvider>(gameplay_model::GameplayEnum::Riddle);
    // Proves that the hint really made the riddle busy; otherwise the check after the reset would
    // pass without testing anything. No step runs after Reset, so it must free the riddle at once.
    ASSERT_FALSE(riddle.Create().Interactable);
    Resolve<gameplay_model::IGameplayReset>(gameplay_model::GameplayEnum::Riddle).Reset();
    EXPECT_TRUE(riddle.Create().Interactable);
}

}  // namespace
}  // namespace tessary::gameplay
