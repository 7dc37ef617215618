/*
 * Decides whether a puzzle record can be played and scores a guess against the solution. The
 * record check guards what the play code relies on: guesses as long as the solution, a key for
 * each of its letters, and a hinted count within it. Scoring returns one tile per letter, in the
 * order of the guess.
 */
#include "gameplay-model/riddle/riddle_data.h"

#include <algorithm>
#include <stdexcept>

#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace tessary::gameplay_model {

using namespace RiddleConfigHelper;
using enum RiddleLetterState;

bool RiddleSetupInfo::IsPlayable() const {
    const auto fitsALine = [this](const std::u16string& guess) { return guess.size() == SolutionWord.size(); };
    // States are saved as numbers, so a record can hold one outside the enum.
    const auto hasKnownState = [](const RiddleKeyboardLetter& key) {
        return key.State >= NotSetup && key.State <= PresentInCorrectPosition;
    };
    const auto hasKey = [this](char16_t letter) {
        return std::ranges::find(KeyboardLetters, letter, &RiddleKeyboardLetter::Letter) != KeyboardLetters.end();
    };

    // There must be a coin value for each of the 6 attempts; more are accepted, negative ones are
    // not.
    const bool linesFit = std::ssize(LineCoinsValues) >= MaxWordAttempt &&
                          std::ranges::all_of(LineCoinsValues, [](int coins) { return coins >= 0; }) &&
                          std::ssize(AlreadyPlayedWords) <= MaxWordAttempt &&
                          std::ranges::all_of(AlreadyPlayedWords, fitsALine);
    // The keys must fit two rows of 7, and a solution letter without a key could not be typed.
    const bool keysFit = std::ssize(KeyboardLetters) <= 2 * MaxKeyboardLettersPerLine &&
                         std::ranges::all_of(KeyboardLetters, hasKnownState) &&
                         std::ranges::all_of(SolutionWord, hasKey);
    return !SolutionWord.empty() && linesFit && keysFit && HintedLetterCount >= 0 &&
           HintedLetterCount <= std::ssize(SolutionWord);
}

std::vector<RiddleKeyboardLetter> RiddleSelectionHelper::GetLettersStateOnSubmission(std::u16string_view selection,
                                                                                     std::u16string_view validWord) {
    if (selection.size() != validWord.size()) {
        throw std::invalid_argument(Format("Selection ({0}) lenght should have the same lenght than valid word {1}",
                                           ToUtf8(selection), ToUtf8(validWord)));
    }

    std::vector<RiddleKeyboardLetter> scored;
    std::u16string unmatched;
    // Exact places are settled first, and the solution letters left over are collected. For LEVEL
    // against HELLO, the first E is exact and HLLO is left.
    for (size_t i = 0; i < selection.size(); ++i) {
        const char16_t guessed = ToUpper(selection[i]);
        const char16_t wanted = ToUpper(validWord[i]);
        scored.push_back({guessed, guessed == wanted ? PresentInCorrectPosition : NotPresentInWord});
        if (guessed != wanted) unmatched += wanted;
    }
    // Each misplaced tile uses up one leftover letter. In LEVEL both L tiles find one in HLLO,
    // while the second E finds none and stays NotPresentInWord.
    for (RiddleKeyboardLetter& tile : scored) {
        const size_t elsewhere = unmatched.find(tile.Letter);
        if (tile.State == PresentInCorrectPosition || elsewhere == std::u16string::npos) continue;
        tile.State = PresentInWrongPosition;
        unmatched.erase(elsewhere, 1);
    }
    return scored;
}

}  // namespace tessary::gameplay_model
