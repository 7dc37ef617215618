/*
 * Plays a Riddle on a single value that holds the setup record and the typed line. Letters are
 * typed into the line, and submitting scores it, moves it to the history and raises the keys. A
 * hint extends the known prefix and then overwrites the line with it. Because progress is written
 * back into the record, that record can start the same puzzle again.
 */
#include "gameplay-model/riddle/riddle_puzzle.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"
#include "platform/text/strings.h"

namespace tessary::gameplay_model {

RiddlePuzzle::RiddlePuzzle(RiddleSetupInfo setupInfo) : state(std::move(setupInfo)) {
    TypeHintedLetters();
}

void RiddlePuzzle::Select(char16_t letter) {
    if (std::ranges::find(state.KeyboardLetters, letter, &RiddleKeyboardLetter::Letter) ==
        state.KeyboardLetters.end()) {
        Log::Exception("Trying to select a char ({0}) that is not present in keyboard", ToUtf8(letter));
    } else if (IsSelectionFull()) {
        Log::Exception("Trying to add a new letter to selection but it failed !");
    } else {
        selection += letter;
    }
}

void RiddlePuzzle::DeselectLast() {
    if (selection.empty()) {
        Log::Exception("Trying to RemoveLast() but currentSelection.Count == 0");
    } else {
        selection.pop_back();
    }
}

std::vector<RiddleKeyboardLetter> RiddlePuzzle::SubmitSelection() {
    // Scoring throws on a line of the wrong length, so it comes first and leaves the puzzle
    // unchanged in that case.
    std::vector<RiddleKeyboardLetter> score = GetLettersStateOnSubmission(selection, state.SolutionWord);
    // The exchange also empties the line for the next guess; hinted letters are not typed again
    // here.
    state.AlreadyPlayedWords.push_back(std::exchange(selection, {}));
    for (const RiddleKeyboardLetter& tile : score) UpdateKeyboardLetterState(tile);
    return score;
}

bool RiddlePuzzle::Hint() {
    // Guesses made since the last hint may have placed the next letters, and revealing one of
    // those would waste the hint.
    SkipValidatedLetters();
    const bool revealed = state.HintedLetterCount < std::ssize(state.SolutionWord);
    if (revealed) {
        ++state.HintedLetterCount;
        // With the solution STONE and the guess SHORE, the first skip passes S, T is revealed, and
        // this skip passes O, so the line becomes STO.
        SkipValidatedLetters();
    }
    TypeHintedLetters();
    return revealed;
}

void RiddlePuzzle::TypeHintedLetters() {
    selection = state.SolutionWord.substr(0, state.HintedLetterCount);
    for (const char16_t letter : selection) UpdateKeyboardLetterState({letter, RiddleLetterState::Hinted});
}

void RiddlePuzzle::SkipValidatedLetters() {
    // A reference, so the loop advances the saved count itself.
    int& next = state.HintedLetterCount;
    const auto placesNext = [&](const std::u16string& guess) { return guess[next] == state.SolutionWord[next]; };
    while (next < std::ssize(state.SolutionWord) && std::ranges::any_of(state.AlreadyPlayedWords, placesNext)) ++next;
}

void RiddlePuzzle::UpdateKeyboardLetterState(RiddleKeyboardLetter update) {
    const auto key = std::ranges::find(state.KeyboardLetters, update.Letter, &RiddleKeyboardLetter::Letter);
    // The states are declared from the least to the most that can be known of a letter.
    if (key != state.KeyboardLetters.end()) key->State = std::max(key->State, update.State);
}

}  // namespace tessary::gameplay_model
