/*
 * Declares the mutable side of the Riddle's three services. Readers see them through the
 * overridden const getters, while the setters here are for code that holds the concrete types. The
 * getters return references to the members, so what a reader holds changes with the next action.
 * Each service needs its Setup before play.
 */
#pragma once

#include "framework/core/optional.h"
#include "gameplay-model/riddle/riddle_services.h"

namespace tessary::gameplay_model {

class RiddleDataService final : public IRiddleDataService, public IRiddlePlayedWordsHistoryService {
public:
    const std::u16string& SolutionWord() const override { return solutionWord; }
    int HintedLetterCount() const override { return hintedLetterCount; }
    // Throws std::out_of_range for a line that has no coin value.
    int GetCoinAmount(int lineIndex) const override { return coinAmount.at(lineIndex); }
    const std::vector<RiddleSelection>& GetHistory() const override { return selectionHistory; }

    void Setup(std::u16string solution, std::vector<RiddleSelection> playedSelectionsHistory,
               std::vector<int> lineCoinsValues, int hintedLettersCount);
    // Does not check the length; the caller must pass a guess as long as the solution.
    void AddSelectionToHistory(const RiddleSelection& selection) { selectionHistory.push_back(selection); }
    /// Steps over the letters that guesses have placed, before and after the one that it reveals.
    bool HintLetter();

private:
    int ConsecutiveValidLettersFromIndex(int letterIndex) const;
    bool IsLetterAlreadyValidated(int letterIndex) const;

    std::u16string solutionWord;
    // Length of the known prefix, and so also the index of the first letter not yet covered by it.
    int hintedLetterCount = 0;
    std::vector<RiddleSelection> selectionHistory;
    std::vector<int> coinAmount;
};

class RiddleKeyboardDataService final : public IRiddleKeyboardDataService {
public:
    const std::vector<RiddleKeyboardLetter>& GetKeyboardLetters() const override { return keyboardLetters; }

    // Replaces the whole keyboard, states included, so a restored puzzle keeps what its keys
    // showed.
    void Setup(std::vector<RiddleKeyboardLetter> letters) { keyboardLetters = std::move(letters); }
    void UpdateKeyboardLetterState(char16_t letter, RiddleLetterState state);

private:
    std::vector<RiddleKeyboardLetter> keyboardLetters;
};

class RiddleSelectionService final : public IRiddleSelectionService {
public:
    const RiddleSelection& GetCurrentSelection() const override { return currentSelection; }

    void Setup(int length);
    /// False when the line is full.
    bool Add(char16_t letter);
    // Empty when there was nothing to remove, which is also logged.
    Optional<char16_t> RemoveLast();
    void ClearSelection() { currentSelection.clear(); }

private:
    // -1 until Setup gives the solution's length.
    int maxSelectionLength = -1;
    RiddleSelection currentSelection;
};

}  // namespace tessary::gameplay_model
