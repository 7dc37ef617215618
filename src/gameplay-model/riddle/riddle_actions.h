#pragma once

#include "gameplay-model/gameplay/gameplay_actions.h"
#include "gameplay-model/riddle/riddle_data.h"

namespace tessary {
class Container;
}

// Whether a guess is a word, and how many are allowed, is for the Riddle's controller to say.
namespace tessary::gameplay_model {

/// The hinted letters are typed again.
using IRiddleSetupAction = ISetupAction<RiddleSetupInfo, bool>;

/// Reveals the first letter that no hint or guess has placed; false when there is none.
/// Either way the typed line becomes the known start of the solution.
using IRiddleHintAction = IHintAction<bool>;

class IRiddleSelectAction : public IGameplayAction {
public:
    /// A letter that has no key or no room is logged and changes nothing.
    virtual void Select(char16_t letter) = 0;
};

class IDeselectLastAction : public IGameplayAction {
public:
    virtual void DeselectLast() = 0;
};

class IClearSelectionAction : public IGameplayAction {
public:
    virtual void ClearSelection() = 0;
};

class IAddRiddleSelectionToHistoryAction : public IGameplayAction {
public:
    /// Throws unless it is as long as the solution.
    virtual void AddSelectionToHistory(const RiddleSelection& selection) = 0;
};

class IUpdateKeyboardLetterStateAction : public IGameplayAction {
public:
    /// A key keeps the best state that it has had.
    virtual void UpdateKeyBoardLetterState(const std::vector<RiddleKeyboardLetter>& lettersState) = 0;
};

/// The Riddle's data services and actions.
struct RiddleGameplayInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::gameplay_model
