#pragma once

#include "gameplay-model/riddle/riddle_data.h"

// What everybody may read of the Riddle in play. Only the actions of riddle_actions.h change it.
namespace tessary::gameplay_model {

class IRiddleDataService {
public:
    virtual ~IRiddleDataService() = default;
    virtual const std::u16string& SolutionWord() const = 0;
    /// The length of the solution's prefix that hints have made known.
    virtual int HintedLetterCount() const = 0;
    /// For solving on that line.
    virtual int GetCoinAmount(int lineIndex) const = 0;
};

class IRiddlePlayedWordsHistoryService {
public:
    virtual ~IRiddlePlayedWordsHistoryService() = default;
    /// Oldest first.
    virtual const std::vector<RiddleSelection>& GetHistory() const = 0;
};

class IRiddleKeyboardDataService {
public:
    virtual ~IRiddleKeyboardDataService() = default;
    virtual const std::vector<RiddleKeyboardLetter>& GetKeyboardLetters() const = 0;
};

class IRiddleSelectionService {
public:
    virtual ~IRiddleSelectionService() = default;
    virtual const RiddleSelection& GetCurrentSelection() const = 0;
};

}  // namespace tessary::gameplay_model
