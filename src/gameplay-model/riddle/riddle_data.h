#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json.h"

namespace tessary::gameplay_model {

namespace RiddleConfigHelper {

inline constexpr int MaxWordAttempt = 6;
inline constexpr int MaxKeyboardLettersPerLine = 7;
inline constexpr std::array<int, MaxWordAttempt> LinesCoinAmount{8, 8, 8, 8, 8, 8};

}  // namespace RiddleConfigHelper

/// What a tile or a key shows. Stored in saves by number.
enum class RiddleLetterState {
    NotSetup = 0,
    InProgress = 1,
    NotPresentInWord = 2,
    PresentInWrongPosition = 3,
    Hinted = 4,
    PresentInCorrectPosition = 5,
};

/// A guess, submitted or still being typed.
using RiddleSelection = std::u16string;

struct RiddleKeyboardLetter {
    char16_t Letter = 0;
    RiddleLetterState State = RiddleLetterState::NotSetup;

    void Fields(JsonFields& json) { json("Letter", Letter)("State", State); }
    bool operator==(const RiddleKeyboardLetter&) const = default;
};

/// What a puzzle starts from.
struct RiddleSetupInfo {
    std::u16string SolutionWord;
    /// The coins for solving on each line.
    std::vector<int> LineCoinsValues;
    /// Oldest first.
    std::vector<std::u16string> AlreadyPlayedWords;
    std::vector<RiddleKeyboardLetter> KeyboardLetters;
    /// The length of the solution's prefix that hints have revealed.
    int HintedLetterCount = 0;

    /// False for a record, such as a damaged save, that could not be shown or solved.
    bool IsPlayable() const;

    bool operator==(const RiddleSetupInfo&) const = default;
};

/// A puzzle is saved as what it would start from again.
struct RiddleGameplaySaveData : RiddleSetupInfo {
    void Fields(JsonFields& json) {
        json.Required("SolutionWord", SolutionWord).Required("LineCoinsValues", LineCoinsValues);
        json.Required("AlreadyPlayedWords", AlreadyPlayedWords).Required("KeyboardLetters", KeyboardLetters);
        json("HintedLetterCount", HintedLetterCount);
    }
};

namespace RiddleSelectionHelper {

/// Scores a guess, whatever its case. A letter is marked present only as often as the word holds it, exact places
/// first. Throws std::invalid_argument when the lengths differ.
std::vector<RiddleKeyboardLetter> GetLettersStateOnSubmission(std::u16string_view selection,
                                                              std::u16string_view validWord);

}  // namespace RiddleSelectionHelper

}  // namespace tessary::gameplay_model
