#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/core/optional.h"
#include "gameplay-model/gameplay/gameplay_actions.h"
#include "gameplay-model/grid/grid_data.h"

namespace tessary {
class Container;
}

namespace tessary::gameplay_model {

struct HintedWordInfo {
    std::u16string Word;
};

struct LettersToRevealForHiddenWords {
    struct Target {
        std::u16string Word;
        std::vector<int> Positions;

        bool operator==(const Target&) const = default;
    };

    std::map<char16_t, std::vector<Target>> LettersToHint;
};

/// The number of line colours that the view has.
struct WordSearchLineColorsLenght : std::function<int()> {};

using IGridSetupAction = ISetupAction<GridSetupInfo, GridDescription>;
using IGridHintAction = IHintAction<Optional<HintedWordInfo>>;
using IGridRevealAction = IRevealAction<GridSelectionInfo>;

/// The drag; its elements are cell ids.
class IGridSelectionService : public ISelectAction<int, GridSelectionInfo> {};

class IHintLettersInOtherWordsAction : public IGameplayAction {
public:
    /// Gives away the letters of a found word in the hidden words that remain.
    virtual LettersToRevealForHiddenWords RevealLettersInOtherWords(const std::u16string& word) = 0;
};

class IGridRemoveWordAction : public IGameplayAction {
public:
    virtual void RemoveWord(const std::u16string& word) = 0;
};

class ISetWordColorIndexAction : public IGameplayAction {
public:
    virtual void SetWordColorIndex(const std::u16string& word, int colorIndex) = 0;
};

class IGridResetAction : public IGameplayAction {
public:
    virtual void Reset() = 0;
};

/// The grid's data services and actions.
struct WordSearchGridGameplayInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::gameplay_model
