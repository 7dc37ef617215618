/*
 * Holds the rules by which the Riddle's state changes: how far a hint advances, when a key may
 * change its state, and when the typed line accepts a letter. A hint moves the revealed prefix
 * past letters already placed by guesses, which it finds by comparing the history with the
 * solution. Key states go through a ranking, so knowledge of a letter is not lost.
 */
#include "gameplay-model/riddle/internal/riddle_data_services.h"

#include <algorithm>
#include <stdexcept>

#include "platform/log.h"
#include "platform/text/strings.h"

namespace tessary::gameplay_model {
namespace {

/// From the least to the most that can be known of a letter.
int GetStateOrder(RiddleLetterState state) {
    switch (state) {
        case RiddleLetterState::NotSetup:
        case RiddleLetterState::InProgress: return 0;
        case RiddleLetterState::NotPresentInWord: return 1;
        case RiddleLetterState::PresentInWrongPosition: return 2;
        case RiddleLetterState::Hinted: return 3;
        case RiddleLetterState::PresentInCorrectPosition: return 4;
    }
    // Reached for a number outside the enum, which a cast can produce.
    throw std::out_of_range("state");
}

// On equal rank the new state wins, so NotSetup and InProgress, both 0, can replace each other.
// NotPresentInWord (1) leaves a PresentInWrongPosition key (2) unchanged.
RiddleKeyboardLetter TryToSetKeyboardState(RiddleKeyboardLetter key, RiddleLetterState state) {
    return GetStateOrder(state) < GetStateOrder(key.State) ? key : RiddleKeyboardLetter{key.Letter, state};
}

}  // namespace

void RiddleDataService::Setup(std::u16string solution, std::vector<RiddleSelection> playedSelectionsHistory,
                              std::vector<int> lineCoinsValues, int hintedLettersCount) {
    solutionWord = std::move(solution);
    selectionHistory = std::move(playedSelectionsHistory);
    coinAmount = std::move(lineCoinsValues);
    hintedLetterCount = hintedLettersCount;
}

// With the solution CRANE and the guess CLASE, a count of 0 first skips C to 1, then reveals R and
// skips A to reach 3. The next call reveals N and skips E to reach 5, and the one after returns
// false.
bool RiddleDataService::HintLetter() {
    hintedLetterCount += ConsecutiveValidLettersFromIndex(hintedLetterCount);
    // The skip above may already have moved the count to the end, and that is kept although
    // nothing is revealed.
    if (hintedLetterCount >= std::ssize(solutionWord)) return false;
    hintedLetterCount += 1 + ConsecutiveValidLettersFromIndex(hintedLetterCount + 1);
    return true;
}

// Returns 0 for an index at the solution's end, which lets the caller ask about the place after
// the last letter.
int RiddleDataService::ConsecutiveValidLettersFromIndex(int letterIndex) const {
    int end = letterIndex;
    while (end < std::ssize(solutionWord) && IsLetterAlreadyValidated(end)) ++end;
    return end - letterIndex;
}

bool RiddleDataService::IsLetterAlreadyValidated(int letterIndex) const {
    return std::ranges::any_of(selectionHistory, [&](const RiddleSelection& guess) {
        return guess.at(letterIndex) == solutionWord[letterIndex];
    });
}

void RiddleKeyboardDataService::UpdateKeyboardLetterState(char16_t letter, RiddleLetterState state) {
    const auto key = std::ranges::find(keyboardLetters, letter, &RiddleKeyboardLetter::Letter);
    // A letter without a key is ignored.
    if (key != keyboardLetters.end()) *key = TryToSetKeyboardState(*key, state);
}

void RiddleSelectionService::Setup(int length) {
    maxSelectionLength = length;
    ClearSelection();
}

bool RiddleSelectionService::Add(char16_t letter) {
    if (maxSelectionLength == -1)
        Log::Exception("Trying to Add({0}) but maxSelectionLength == -1, that sucks bro'", ToUtf8(letter));
    // The signed size makes an unset limit of -1 count as full, so nothing is added before Setup.
    if (std::ssize(currentSelection) >= maxSelectionLength) return false;
    currentSelection += letter;
    return true;
}

Optional<char16_t> RiddleSelectionService::RemoveLast() {
    if (currentSelection.empty()) {
        Log::Exception("Trying to RemoveLast() but currentSelection.Count == 0");
        return {};
    }
    const char16_t last = currentSelection.back();
    currentSelection.pop_back();
    return Optionals::Of(last);
}

}  // namespace tessary::gameplay_model
