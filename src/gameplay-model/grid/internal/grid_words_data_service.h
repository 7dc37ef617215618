/*
 * Declares the one store behind the eight read interfaces for words, so that lists, placements,
 * hints and colours change together. Readers use the interfaces, while the setters below belong to
 * the concrete class. The per-level data sits in a single State, which SetWords replaces as a
 * whole and Reset clears in part.
 */
#pragma once

#include <map>

#include "gameplay-model/grid/grid_selection_helper.h"
#include "gameplay-model/grid/grid_services.h"
#include "platform/container/inject.h"
#include "platform/random.h"

namespace tessary::gameplay_model {

/// Words are known by their text.
class WordSearchGridWordsDataService final : public IGridWordsService,
                                             public IGridWordsRemainingService,
                                             public IGridWordsPlayableService,
                                             public IGridWordsHiddenService,
                                             public IGridWordsWithCoinsService,
                                             public IGridWordsHintedWordsService,
                                             public IGridWordsHintedLettersService,
                                             public IGridWordsColorIndexService {
public:
    const WordList& Words() const override { return state.words; }
    // A reference to the live list: RemoveRemainingWord erases from it, so copy it before removing
    // words in a loop over it.
    const WordList& RemainingWords() const override { return state.remainingWords; }
    Optional<GridSelectionInfo> GetRemainingWordSelection(const std::u16string& word) const override;
    const std::vector<GridSelectionInfo>& PlayableWords() const override { return state.playableWords; }
    // With no preference given, the search begins at (0, 0), reading to the right.
    Optional<GridSelectionInfo> FindWord(const std::u16string& word) const override { return FindWord(word, {0, 0}); }
    const WordList& HiddenWords() const override { return state.hiddenWords; }
    const WordList& WordWithCoins() const override { return state.wordWithCoins; }
    const WordList& GetHintedWords() const override { return state.hintedWords; }
    // Returns a copy, so a caller can extend it freely and must hand it back through
    // SetHintedLetterIndexes for the change to count.
    std::vector<int> GetHintedLetterIndexes(const std::u16string& word) const override;
    int GetWordColorIndex(const std::u16string& word) const override;
    int GetRandomAvailableColorIndex() const override;

    /// What a grid on its way out still shows (the words' cells and colours, the golden words) stays until the
    /// next set-up.
    void Reset();
    // Call this before SetWords, which builds the list of free colours from the count; a later
    // call does not rebuild that list.
    void SetColorIndexCount(int count) { wordColorIndexesCount = count; }
    void SetWords(const std::vector<GridSetupWordInfo>& words);
    void SetWordAsHinted(const std::u16string& word);
    void SetHintedLetterIndexes(const std::u16string& word, std::vector<int> indexes);
    void ClearHintedLetterIndexes() { state.hintedLetterIndexes.clear(); }
    void SetWordColorIndex(const std::u16string& word, int colorIndex);
    void RemoveRemainingWord(const std::u16string& word);

    /// Where the level placed the word, else a place where the letters happen to spell it: the preferred one first,
    /// then row by row.
    Optional<GridSelectionInfo> FindWord(const std::u16string& word, Vector2Int preferredPos,
                                         SelectionDirection preferredDir = SelectionDirection::Right) const;
    Optional<GridSelectionInfo> FindWordAtPos(const std::u16string& word, Vector2Int pos,
                                              SelectionDirection preferredWordDir = SelectionDirection::Right) const;
    Optional<GridSelectionInfo> FindWordAtPosInDirection(const std::u16string& word, Vector2Int pos,
                                                         SelectionDirection wordDir) const;

private:
    GridSelectionInfo CellsOf(const GridSetupWordInfo& word) const;

    struct State {
        // Runs parallel to playableWords: the same index gives a word and its cells. Found words
        // stay in it.
        WordList words;
        // Shrinks as words are found, unlike the map of their cells below.
        WordList remainingWords;
        WordList hintedWords;
        WordList hiddenWords;
        WordList wordWithCoins;
        std::vector<GridSelectionInfo> playableWords;
        /// By text: of two placements of one word, the later.
        std::map<std::u16string, GridSelectionInfo> wordToSelectionInfo;
        // Filled at set-up from the words not yet found, and emptied by Reset. Finding a word does
        // not remove its entry.
        std::map<std::u16string, GridSelectionInfo> remainingWordToSelection;
        // Positions count from 0 within the word. SetWords makes an entry for each word, even when
        // no letter is known.
        std::map<std::u16string, std::vector<int>> hintedLetterIndexes;
        std::map<std::u16string, int> wordToColorIndex;
        // The indexes from 0 up to the colour count that have not been given to a word since the
        // last set-up.
        std::vector<int> availableColorIndexes;
    };

    Inject<IGridLettersService> letters;
    Inject<IRandom> random;
    State state;
    // Kept outside State because SetWords assigns a fresh State and still needs the count. The -1
    // makes its loop add no colours until a count is set.
    int wordColorIndexesCount = -1;
};

}  // namespace tessary::gameplay_model
