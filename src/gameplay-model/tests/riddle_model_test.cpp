/*
 * Checks the riddle mode: scoring a guess, colouring the keyboard, hints, typing and the test for
 * a playable save. Tests start from the solution CRANE, which the fixture sets up once the
 * container is initialised. Guess stands for one submitted line, and KeyOf and Typed read back
 * what the keyboard and the current line show.
 */
#include <gmock/gmock.h>

#include "gameplay-model/riddle/riddle_actions.h"
#include "gameplay-model/riddle/riddle_services.h"
#include "platform/testing/frame_test.h"
#include "platform/text/strings.h"

namespace tessary::gameplay_model {
namespace {

using enum RiddleLetterState;
using RiddleSelectionHelper::GetLettersStateOnSubmission;
using ::testing::ElementsAre;

RiddleSetupInfo Crane() {
    // The parentheses matter: they make six lines worth 8 each, where braces would make a list of
    // the two numbers 6 and 8.
    RiddleSetupInfo info{.SolutionWord = u"CRANE", .LineCoinsValues = std::vector(6, 8)};
    // The literal is wrapped in a string because a loop over the bare array would also add its
    // closing zero as a key.
    for (const char16_t letter : std::u16string(u"ACENORST")) info.KeyboardLetters.push_back({letter, InProgress});
    return info;
}

std::vector<RiddleLetterState> Score(std::u16string_view guess, std::u16string_view word) {
    std::vector<RiddleLetterState> states;
    for (const RiddleKeyboardLetter& tile : GetLettersStateOnSubmission(guess, word)) states.push_back(tile.State);
    return states;
}

class RiddleModelTest : public FrameTest {
protected:
    RiddleModelTest() {
        container.Install<RiddleGameplayInstaller>();
        container.Initialize();
        The<IRiddleSetupAction>().Setup(Crane());
    }

    template <class T>
    T& The() {
        return container.Resolve<T>();
    }

    // Both calls are needed: hints look at what earlier guesses have placed, while the key colours
    // change only through the second action.
    void Guess(const RiddleSelection& word) {
        The<IAddRiddleSelectionToHistoryAction>().AddSelectionToHistory(word);
        The<IUpdateKeyboardLetterStateAction>().UpdateKeyBoardLetterState(GetLettersStateOnSubmission(word, u"CRANE"));
    }

    bool Hint() { return The<IRiddleHintAction>().Hint(); }
    std::string Typed() { return ToUtf8(The<IRiddleSelectionService>().GetCurrentSelection()); }

    RiddleLetterState KeyOf(char16_t letter) {
        const auto& keys = The<IRiddleKeyboardDataService>().GetKeyboardLetters();
        // The letter must be one of the eight keys of Crane(), since the result of the search is
        // dereferenced directly.
        return std::ranges::find(keys, letter, &RiddleKeyboardLetter::Letter)->State;
    }
};

TEST_F(RiddleModelTest, MarksALetterOnlyAsOftenAsTheWordHoldsIt) {
    // APPLE has two P and one A. The P at index 2 is in place, the first P takes the other one,
    // and the A at index 1 uses up the only A, so nothing is left for the A at index 3.
    EXPECT_THAT(Score(u"PAPAL", u"APPLE"),
                ElementsAre(PresentInWrongPosition, PresentInWrongPosition, PresentInCorrectPosition, NotPresentInWord,
                            PresentInWrongPosition));
    // Exact matches are served first: the only E goes to the last letter, not to the first that
    // asks.
    EXPECT_THAT(Score(u"EEE", u"THE"), ElementsAre(NotPresentInWord, NotPresentInWord, PresentInCorrectPosition));
    EXPECT_THAT(Score(u"ØRE", u"øre"), ::testing::Each(PresentInCorrectPosition));
    EXPECT_THROW(Score(u"APP", u"APPLE"), std::invalid_argument);
}

TEST_F(RiddleModelTest, KeysOnlyRise) {
    Guess(u"COAST");
    Guess(u"ACORN");
    // COAST puts C in its place and ACORN then has it in the wrong one, but the better state
    // stays.
    EXPECT_EQ(KeyOf(u'C'), PresentInCorrectPosition);
    EXPECT_EQ(KeyOf(u'R'), PresentInWrongPosition);
    EXPECT_EQ(KeyOf(u'O'), NotPresentInWord);
    EXPECT_EQ(KeyOf(u'E'), InProgress);

    // COAST has placed C, so the hint goes to R, and Hinted replaces the weaker wrong position
    // state.
    Hint();
    EXPECT_EQ(KeyOf(u'C'), PresentInCorrectPosition);
    EXPECT_EQ(KeyOf(u'R'), Hinted);
}

TEST_F(RiddleModelTest, AHintSkipsWhatGuessesHavePlaced) {
    Guess(u"CROSS");
    The<IRiddleSelectAction>().Select(u'T');
    EXPECT_TRUE(Hint());
    // The typed T is dropped and the line is refilled from the solution up to the hinted letter: C
    // and R were placed by CROSS, and A is the hint.
    EXPECT_EQ(Typed(), "CRA");

    The<IRiddleSetupAction>().Setup(Crane());
    Guess(u"CRONE");
    EXPECT_TRUE(Hint());
    // CRONE leaves only A open. The N and E after it are already known, so the line fills to its
    // end, and no letter remains for another hint.
    EXPECT_EQ(Typed(), "CRANE");
    EXPECT_FALSE(Hint());
}

TEST_F(RiddleModelTest, ASavedHintIsTypedAgain) {
    RiddleGameplaySaveData save{Crane()};
    save.HintedLetterCount = 2;
    The<IRiddleSetupAction>().Setup(DeserializeJson<RiddleGameplaySaveData>(SerializeJson(save)));
    EXPECT_EQ(Typed(), "CR");
    EXPECT_EQ(KeyOf(u'R'), Hinted);
}

TEST_F(RiddleModelTest, RefusesWhatCannotBeTypedOrSubmitted) {
    The<IDeselectLastAction>().DeselectLast();
    for (const char16_t letter : std::u16string(u"ZCRANES")) The<IRiddleSelectAction>().Select(letter);
    EXPECT_EQ(Typed(), "CRANE");
    // One error each for deleting from an empty line, for Z, which has no key, and for S, which
    // would be a sixth letter.
    EXPECT_EQ(TakeErrors().size(), 3);
    EXPECT_THROW(Guess(u"CAT"), std::invalid_argument);
}

TEST_F(RiddleModelTest, ADamagedSaveIsNotPlayable) {
    using Damage = void (*)(RiddleSetupInfo&);
    const Damage damages[] = {
        [](RiddleSetupInfo& save) { save.SolutionWord.clear(); },
        [](RiddleSetupInfo& save) { save.SolutionWord = u"ZEBRA"; },
        [](RiddleSetupInfo& save) { save.LineCoinsValues.pop_back(); },
        [](RiddleSetupInfo& save) { save.LineCoinsValues[2] = -1; },
        [](RiddleSetupInfo& save) { save.AlreadyPlayedWords = {u"CAT"}; },
        [](RiddleSetupInfo& save) { save.AlreadyPlayedWords.assign(7, u"COAST"); },
        [](RiddleSetupInfo& save) { save.KeyboardLetters.resize(15); },
        [](RiddleSetupInfo& save) { save.KeyboardLetters[0].State = RiddleLetterState{6}; },
        [](RiddleSetupInfo& save) { save.HintedLetterCount = -1; },
        [](RiddleSetupInfo& save) { save.HintedLetterCount = 6; },
    };
    // The undamaged setup must pass, or the refusals below would prove nothing about the single
    // damage each makes.
    ASSERT_TRUE(Crane().IsPlayable());
    for (const Damage& damage : damages) {
        RiddleSetupInfo save = Crane();
        damage(save);
        // The loop variable is a reference into the array, so the pointer difference is the index
        // of the failing case.
        EXPECT_FALSE(save.IsPlayable()) << "damage " << &damage - damages;
    }
    EXPECT_THROW(DeserializeJson<RiddleGameplaySaveData>(
                     R"({"SolutionWord":"A","LineCoinsValues":[],"AlreadyPlayedWords":null,"KeyboardLetters":[]})"),
                 JsonException);
}

}  // namespace
}  // namespace tessary::gameplay_model
