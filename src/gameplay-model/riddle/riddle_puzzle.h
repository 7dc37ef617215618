#pragma once

#include "gameplay-model/riddle/riddle_data.h"

namespace tessary::gameplay_model {

/// A Riddle in play, as a plain value: the solution, the guesses so far, the keyboard and the line being typed.
/// Whether a guess is a word, and how many are allowed, is for its controller to say.
class RiddlePuzzle {
public:
    RiddlePuzzle() = default;
    /// The hinted letters are typed again.
    explicit RiddlePuzzle(RiddleSetupInfo setupInfo);

    /// All but the line being typed.
    const RiddleSetupInfo& State() const { return state; }
    const std::u16string& SolutionWord() const { return state.SolutionWord; }
    const std::vector<std::u16string>& GetHistory() const { return state.AlreadyPlayedWords; }
    const std::vector<RiddleKeyboardLetter>& GetKeyboardLetters() const { return state.KeyboardLetters; }
    const std::u16string& GetCurrentSelection() const { return selection; }
    int GetCoinAmount(int lineIndex) const { return state.LineCoinsValues.at(lineIndex); }
    bool IsSelectionFull() const { return selection.size() == state.SolutionWord.size(); }
    bool IsSolved() const { return !GetHistory().empty() && GetHistory().back() == state.SolutionWord; }

    // A letter that has no key or no room, and erasing an empty line, are logged and change nothing.
    void Select(char16_t letter);
    void DeselectLast();
    /// Moves the typed line into the history, raises its keys, and answers its score. Throws unless it is full.
    std::vector<RiddleKeyboardLetter> SubmitSelection();
    /// Reveals the first letter that no hint or guess has placed; false when there is none.
    /// Either way the typed line becomes the known start of the solution.
    bool Hint();

private:
    void TypeHintedLetters();
    void SkipValidatedLetters();
    /// A key keeps the best state that it has had.
    void UpdateKeyboardLetterState(RiddleKeyboardLetter update);

    RiddleSetupInfo state;
    std::u16string selection;
};

}  // namespace tessary::gameplay_model
