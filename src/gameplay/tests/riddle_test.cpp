#include "gameplay-model/dictionary/words_dictionary.h"
#include "gameplay-model/riddle/riddle_data.h"
#include "ingame/tests/level_test.h"
#include "platform/storage/files.h"
#include "platform/testing/frame_test.h"

namespace tessary::gameplay {
namespace {

using economy::CurrencyType;
using gameplay_model::RiddleGameplaySaveData;

constexpr int FirstRiddleLevel = 198;
constexpr const char* Validate = "Riddle/ValidateButton";
constexpr const char* GotIt = "Foreground/MessageBox/GotItButton";

class RiddleTest : public ingame::LevelTest {
protected:
    void SolveTheGrid() {
        StartAtLevel(FirstRiddleLevel);
        for (int i = 0; i < Level().NbWords(); ++i) {
            WaitUntilIdle();
            Trace(ToUtf8(Level().Words[i].Word));
        }
        ASSERT_TRUE(StepUntil([this] {
            if (CanTap("TreasureChest/Tooltip/Button")) Click("TreasureChest/Tooltip/Button");
            return IsVisible("Riddle/Zone");
        }));
    }

    void StartRiddle() {
        SolveTheGrid();
        WaitUntilIdle();
    }

    std::string Solution() const { return ToUtf8(Level().RiddleWord); }

    /// A word that the keyboard can type and that is not the solution.
    std::string WrongWord() const {
        const std::u16string& keys = Level().RiddleKeyboardLetters;
        const auto& dictionary = Resolve<gameplay_model::ISwitchingWordsDictionaryService>();
        SeededRandom random;
        std::u16string word = Level().RiddleWord;
        do {
            for (char16_t& letter : word) letter = keys[random.Range(0, static_cast<int>(keys.size()))];
        } while (word == Level().RiddleWord || !dictionary.HasWordWithCurrentLocale(word, 1, 10));
        return ToUtf8(word);
    }

    void Miss(int times) {
        const std::string word = WrongWord();
        for (int i = 0; i < times; ++i) {
            WaitUntilIdle();
            Guess(word);
        }
    }

    static RiddleGameplaySaveData Saved() { return DeserializeJson<RiddleGameplaySaveData>(ReadFile(GameplayFile())); }
};

TEST_F(RiddleTest, TheSolutionPaysItsLineIntoTheChestAndCompletesTheLevel) {
    SolveTheGrid();
    Click(GotIt);
    WaitUntilIdle();
    EXPECT_TRUE(Item("InGame/ForegroundParticles").Children().empty());
    EXPECT_TRUE(CanTap("InGame/Bonus/RevealStartLetter"));
    EXPECT_FALSE(IsVisible("InGame/Bonus/RevealWord"));
    const int chest = Balance(CurrencyType::Safe);

    Miss(1);
    Until(GotIt);
    WaitUntilIdle();
    Guess(Solution());
    EXPECT_EQ(Balance(CurrencyType::Safe), chest + 8);
    Until("EndGameMenu");
}

TEST_F(RiddleTest, OnlyAWordCanBeSubmitted) {
    StartRiddle();
    const std::string key = "Riddle/Key/" + ToUtf8(Level().RiddleWord[0]);
    for (size_t i = 0; i <= Level().RiddleWord.size(); ++i) Tap(key);
    Wait(0.3);
    EXPECT_TRUE(Shows("Not a valid word"));
    EXPECT_FALSE(CanTap(Validate));

    Click("Riddle/EraseButton");
    EXPECT_FALSE(Shows("Not a valid word"));
}

TEST_F(RiddleTest, GuessesAndHintsSurviveARestart) {
    StartRiddle();
    const int hints = Balance(CurrencyType::BonusHint);
    Miss(1);
    WaitUntilIdle();
    Click("InGame/Bonus/RevealStartLetter");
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

TEST_F(RiddleTest, TheSixthMissShowsTheWordAndEndsTheLevelEvenAfterARestart) {
    StartRiddle();
    Miss(6);
    Until("RiddleGameplayOver");
    EXPECT_TRUE(Shows(Solution()));
    Wait(5);
    EXPECT_EQ(Menu(), "InGameMenu");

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
    ASSERT_FALSE(riddle.Create().Interactable);
    Resolve<gameplay_model::IGameplayReset>(gameplay_model::GameplayEnum::Riddle).Reset();
    EXPECT_TRUE(riddle.Create().Interactable);
}

}  // namespace
}  // namespace tessary::gameplay
