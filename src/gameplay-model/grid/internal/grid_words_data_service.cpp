/*
 * Keeps the words of the level together with their cells, hints and colours, and searches the
 * letters for words the level did not place. SetWords builds the whole state from the set-up data,
 * and later calls adjust single parts of it. The cells come from the letters service, which
 * therefore has to be filled first. A search narrows from the whole grid to one position and then
 * to one direction, where the letters are compared.
 */
#include "gameplay-model/grid/internal/grid_words_data_service.h"

#include <algorithm>

#include "framework/core/collections.h"
#include "gameplay-model/grid/grid_selection_helper.h"
#include "platform/log.h"

namespace tessary::gameplay_model {

// Placements and colours are left alone, so FindWord still answers for a placed word afterwards,
// while GetRemainingWordSelection does not.
void WordSearchGridWordsDataService::Reset() {
    state.words.clear();
    state.remainingWords.clear();
    state.remainingWordToSelection.clear();
    state.hintedLetterIndexes.clear();
    state.hiddenWords.clear();
    state.hintedWords.clear();
}

void WordSearchGridWordsDataService::SetWords(const std::vector<GridSetupWordInfo>& words) {
    // The free colours must be listed before the loop, since SetWordColorIndex strikes out those
    // already taken: with a count of 3 and one word coloured 1, indexes 0 and 2 stay free.
    state = {};
    for (int index = 0; index < wordColorIndexesCount; ++index) state.availableColorIndexes.push_back(index);

    for (const GridSetupWordInfo& word : words) {
        state.words.push_back(word.Word);
        // The lists keep a word that occurs twice as two entries, whereas the maps keep one entry
        // per text.
        state.playableWords.push_back(CellsOf(word));
        state.wordToSelectionInfo[word.Word] = state.playableWords.back();
        if (!word.Found) {
            state.remainingWords.push_back(word.Word);
            state.remainingWordToSelection[word.Word] = state.playableWords.back();
        }
        if (word.Hidden) state.hiddenWords.push_back(word.Word);
        if (word.WithCoins) state.wordWithCoins.push_back(word.Word);
        if (word.Hinted) SetWordAsHinted(word.Word);
        if (word.ColorIndex >= 0) SetWordColorIndex(word.Word, word.ColorIndex);
        SetHintedLetterIndexes(word.Word, word.HintedLetterIndexes);
    }
}

GridSelectionInfo WordSearchGridWordsDataService::CellsOf(const GridSetupWordInfo& word) const {
    // The last letter lies size - 1 steps from the first: "CAT" from (2, 0) with orientation (0,
    // 1) ends at (2, 2). Both ends are expected to lie on the grid.
    const Vector2Int end = word.StartPosition + word.WordOrientation * (static_cast<int>(word.Word.size()) - 1);
    return letters->GetSelection(letters->GetLetter(word.StartPosition).GetValueOrDefault(),
                                 letters->GetLetter(end).GetValueOrDefault());
}

Optional<GridSelectionInfo> WordSearchGridWordsDataService::GetRemainingWordSelection(
    const std::u16string& word) const {
    return GetOptionalValue(state.remainingWordToSelection, word);
}

Optional<GridSelectionInfo> WordSearchGridWordsDataService::FindWord(const std::u16string& word,
                                                                     Vector2Int preferredPos,
                                                                     SelectionDirection preferredDir) const {
    // A stored placement wins outright, and the preferred position and direction are then not
    // looked at.
    if (auto placed = GetOptionalValue(state.wordToSelectionInfo, word)) return placed;

    if (auto cells = FindWordAtPos(word, preferredPos, preferredDir)) return cells;
    for (int y = 0; y < letters->GridSize().y; ++y) {
        for (int x = 0; x < letters->GridSize().x; ++x) {
            if (auto cells = FindWordAtPos(word, {x, y}, preferredDir)) return cells;
        }
    }
    return {};
}

Optional<GridSelectionInfo> WordSearchGridWordsDataService::FindWordAtPos(const std::u16string& word, Vector2Int pos,
                                                                          SelectionDirection preferredWordDir) const {
    // The preferred direction goes first so that it wins where the word can be read several ways
    // from this cell. After it the order of AllDirections decides.
    if (auto cells = FindWordAtPosInDirection(word, pos, preferredWordDir)) return cells;
    for (const SelectionDirection direction : GridSelectionHelper::AllDirections) {
        if (auto cells = FindWordAtPosInDirection(word, pos, direction)) return cells;
    }
    return {};
}

Optional<GridSelectionInfo> WordSearchGridWordsDataService::FindWordAtPosInDirection(const std::u16string& word,
                                                                                     Vector2Int pos,
                                                                                     SelectionDirection wordDir) const {
    const Vector2Int last = pos + GridSelectionHelper::ToStepVector(wordDir) * (static_cast<int>(word.size()) - 1);
    // Tested before the lookups, because GetLetter logs a position off the grid and a search meets
    // many. With both ends inside, the straight run between them is inside too.
    if (!letters->IsValidPosition(pos) || !letters->IsValidPosition(last)) return {};
    GridSelectionInfo cells = letters->GetSelection(*letters->GetLetter(pos), *letters->GetLetter(last));
    // The comparison is exact and the grid holds upper-case letters, so the word must be upper
    // case. A word longer than MaxLength does not match, because the run is cut there.
    if (GridSelectionHelper::GetWord(cells) != word) return {};
    return Optionals::Of(std::move(cells));
}

// Removes the first entry of that text; an unknown word changes nothing. remainingWordToSelection
// is left as it is, so the cells of a word just found can still be asked for.
void WordSearchGridWordsDataService::RemoveRemainingWord(const std::u16string& word) {
    const auto found = std::ranges::find(state.remainingWords, word);
    if (found != state.remainingWords.end()) state.remainingWords.erase(found);
}

void WordSearchGridWordsDataService::SetWordAsHinted(const std::u16string& word) {
    // Keeps a word from being listed twice, which also covers a set-up that names the same hinted
    // word again.
    if (std::ranges::count(state.hintedWords, word) > 0) {
        Log::Warning("Adding an already hinted word to the list !");
        return;
    }
    state.hintedWords.push_back(word);
}

std::vector<int> WordSearchGridWordsDataService::GetHintedLetterIndexes(const std::u16string& word) const {
    return GetValueOrDefault(state.hintedLetterIndexes, word);
}

// Replaces the earlier positions and stores the new ones as given, so the caller has to merge and
// sort them.
void WordSearchGridWordsDataService::SetHintedLetterIndexes(const std::u16string& word, std::vector<int> indexes) {
    state.hintedLetterIndexes[word] = std::move(indexes);
}

int WordSearchGridWordsDataService::GetWordColorIndex(const std::u16string& word) const {
    return GetOptionalValue(state.wordToColorIndex, word).GetValueOrElse(-1);
}

void WordSearchGridWordsDataService::SetWordColorIndex(const std::u16string& word, int colorIndex) {
    state.wordToColorIndex[word] = colorIndex;
    // An index that is already taken erases nothing, so two words may share a colour.
    std::erase(state.availableColorIndexes, colorIndex);
}

int WordSearchGridWordsDataService::GetRandomAvailableColorIndex() const {
    const std::vector<int>& available = state.availableColorIndexes;
    // Before a colour count is set, or with a count of zero, there is nothing to draw from and 0
    // is the answer.
    if (available.empty()) return wordColorIndexesCount > 0 ? random->Range(0, wordColorIndexesCount) : 0;
    // This picks without reserving: the same index can come up again until SetWordColorIndex takes
    // it. Range has to leave out its upper bound for the subscript to stay inside the list.
    return available[random->Range(0, static_cast<int>(available.size()))];
}

}  // namespace tessary::gameplay_model
