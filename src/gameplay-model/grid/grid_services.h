#pragma once

#include <string>
#include <vector>

#include "framework/core/optional.h"
#include "gameplay-model/grid/grid_data.h"

// What everybody may read of the grid in play. Only the actions of grid_actions.h change it.
namespace tessary::gameplay_model {

using WordList = std::vector<std::u16string>;

class IGridLettersService {
public:
    /// The longest run that a selection may cover.
    static constexpr int MaxLength = 10;

    virtual ~IGridLettersService() = default;
    virtual Vector2Int GridSize() const = 0;
    virtual bool IsValidPosition(Vector2Int pos) const = 0;
    virtual Optional<GridLetterData> GetLetter(Vector2Int pos) const = 0;
    virtual Optional<GridLetterData> GetLetter(int id) const = 0;
    /// Column by column.
    virtual const GridSelectionInfo& GetAllLetters() const = 0;
    /// The straight run from `start` toward `end`, snapped to 45 degrees and cut at the grid's edge.
    virtual GridSelectionInfo GetSelection(const GridLetterData& start, const GridLetterData& end) const = 0;
};

class IGridWordsService {
public:
    virtual ~IGridWordsService() = default;
    /// Found or not, in level order.
    virtual const WordList& Words() const = 0;
};

class IGridWordsRemainingService {
public:
    virtual ~IGridWordsRemainingService() = default;
    virtual const WordList& RemainingWords() const = 0;
    /// Answers for every word that remained at set-up, even once it is found.
    virtual Optional<GridSelectionInfo> GetRemainingWordSelection(const std::u16string& word) const = 0;
};

class IGridWordsPlayableService {
public:
    virtual ~IGridWordsPlayableService() = default;
    /// The cells of every word, in level order.
    virtual const std::vector<GridSelectionInfo>& PlayableWords() const = 0;
    /// Where the level placed the word, else the first place where the letters happen to spell it.
    virtual Optional<GridSelectionInfo> FindWord(const std::u16string& word) const = 0;
};

class IGridWordsHiddenService {
public:
    virtual ~IGridWordsHiddenService() = default;
    virtual const WordList& HiddenWords() const = 0;
};

class IGridWordsWithCoinsService {
public:
    virtual ~IGridWordsWithCoinsService() = default;
    virtual const WordList& WordWithCoins() const = 0;
};

class IGridWordsHintedWordsService {
public:
    virtual ~IGridWordsHintedWordsService() = default;
    /// In the order they were hinted.
    virtual const WordList& GetHintedWords() const = 0;
};

class IGridWordsHintedLettersService {
public:
    virtual ~IGridWordsHintedLettersService() = default;
    /// The revealed positions of a hidden word, ascending.
    virtual std::vector<int> GetHintedLetterIndexes(const std::u16string& word) const = 0;
    int GetHintedLetterCount(const std::u16string& word) const {
        return static_cast<int>(GetHintedLetterIndexes(word).size());
    }
};

class IGridWordsColorIndexService {
public:
    virtual ~IGridWordsColorIndexService() = default;
    /// -1 for none.
    virtual int GetWordColorIndex(const std::u16string& word) const = 0;
    /// A colour that no word has yet, or any once all are taken.
    virtual int GetRandomAvailableColorIndex() const = 0;
};

}  // namespace tessary::gameplay_model
