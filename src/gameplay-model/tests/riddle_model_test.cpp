#include <gmock/gmock.h>

#include "gameplay-model/riddle/riddle_puzzle.h"
#include "platform/testing/frame_test.h"

namespace tessary::gameplay_model {
namespace {

using enum RiddleLetterState;
using ::testing::ElementsAre;

RiddleSetupInfo Crane() {
    return RiddleSetupInfo::FromLevel({.RiddleWord = u"CRANE", .RiddleKeyboardLetters = u"acenorst"});
}

std::vector<RiddleLetterState> Score(std::u16string_view guess, std::u16string_view word) {
    std::vector<RiddleLetterState> states;
    for (const RiddleKeyboardLetter& tile : GetLettersStateOnSubmission(guess, word)) states.push_back(tile.State);
    return states;
}

void Guess(RiddlePuzzle& puzzle, std::u16string_view word) {
    for (const char16_t letter : word) puzzle.Select(letter);
    puzzle.SubmitSelection();
}

RiddleLetterState KeyOf(const RiddlePuzzle& puzzle, char16_t letter) {
    return std::ranges::find(puzzle.GetKeyboardLetters(), letter, &RiddleKeyboardLetter::Letter)->State;
}

class RiddleModelTest : public FrameTest {};

TEST_F(RiddleModelTest, MarksALetterOnlyAsOftenAsTheWordHoldsIt) {
    EXPECT_THAT(Score(u"PAPAL", u"APPLE"),
                ElementsAre(PresentInWrongPosition, PresentInWrongPosition, PresentInCorrectPosition, NotPresentInWord,
                            PresentInWrongPosition));
    EXPECT_THAT(Score(u"EEE", u"THE"), ElementsAre(NotPresentInWord, NotPresentInWord, PresentInCorrectPosition));
    EXPECT_THAT(Score(u"ØRE", u"øre"), ::testing::Each(PresentInCorrectPosition));
    EXPECT_THROW(Score(u"APP", u"APPLE"), std::invalid_argument);
}

TEST_F(RiddleModelTest, KeysOnlyRise) {
    RiddlePuzzle puzzle(Crane());
    Guess(puzzle, u"COAST");
    Guess(puzzle, u"ACORN");
    EXPECT_EQ(KeyOf(puzzle, u'C'), PresentInCorrectPosition);
    EXPECT_EQ(KeyOf(puzzle, u'R'), PresentInWrongPosition);
    EXPECT_EQ(KeyOf(puzzle, u'O'), NotPresentInWord);
    EXPECT_EQ(KeyOf(puzzle, u'E'), InProgress);

    puzzle.Hint();
    EXPECT_EQ(KeyOf(puzzle, u'C'), PresentInCorrectPosition);
    EXPECT_EQ(KeyOf(puzzle, u'R'), Hinted);
}

TEST_F(RiddleModelTest, AHintSkipsWhatGuessesHavePlacedAndSurvivesASave) {
    RiddlePuzzle puzzle(Crane());
    Guess(puzzle, u"CROSS");
    puzzle.Select(u'T');
    EXPECT_TRUE(puzzle.Hint());
    EXPECT_EQ(puzzle.GetCurrentSelection(), u"CRA");

    const RiddlePuzzle resumed(
        DeserializeJson<RiddleGameplaySaveData>(SerializeJson(RiddleGameplaySaveData{puzzle.State()})));
    EXPECT_EQ(resumed.State(), puzzle.State());
    EXPECT_EQ(resumed.GetCurrentSelection(), u"CRA");

    RiddlePuzzle nearly(Crane());
    Guess(nearly, u"CRONE");
    EXPECT_TRUE(nearly.Hint());
    EXPECT_EQ(nearly.GetCurrentSelection(), u"CRANE");
    EXPECT_FALSE(nearly.Hint());
}

TEST_F(RiddleModelTest, RefusesWhatCannotBeTyped) {
    RiddlePuzzle puzzle(Crane());
    puzzle.DeselectLast();
    for (const char16_t letter : std::u16string(u"ZCRANES")) puzzle.Select(letter);
    EXPECT_EQ(puzzle.GetCurrentSelection(), u"CRANE");
    EXPECT_EQ(TakeErrors().size(), 3);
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
    ASSERT_TRUE(Crane().IsPlayable());
    for (const Damage& damage : damages) {
        RiddleSetupInfo save = Crane();
        damage(save);
        EXPECT_FALSE(save.IsPlayable()) << "damage " << &damage - damages;
    }
    EXPECT_THROW(DeserializeJson<RiddleGameplaySaveData>(
                     R"({"SolutionWord":"A","LineCoinsValues":[],"AlreadyPlayedWords":null,"KeyboardLetters":[]})"),
                 JsonException);
}

}  // namespace
}  // namespace tessary::gameplay_model
