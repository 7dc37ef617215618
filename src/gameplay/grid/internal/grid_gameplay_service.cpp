/*
 * Converts between grid and screen positions, answers questions about hinted and found words, and
 * writes and checks the grid's save. It keeps no state of its own: answers are worked out on
 * demand from the injected word, hint and colour services, so they follow those services as play
 * goes on. The save check compares the stored state with the current level's config and the size
 * of the palette.
 */
#include "gameplay/grid/internal/grid_gameplay_service.h"

#include <algorithm>

#include "framework/core/collections.h"

namespace tessary::gameplay {

using namespace gameplay_model;

bool FitsLevel(const GridSaveData& data, const levels::LevelConfigData& level, int colorCount) {
    // Exactly one entry is required. Together with the equal list sizes below, this leaves no room
    // for a foreign word as long as the level's own words are distinct.
    const auto isSaved = [&](const levels::LevelWord& word) {
        return std::ranges::count(data.GridWords, word.Word, &GridWordSaveData::Word) == 1;
    };
    const auto hasSoundIndexes = [&](const GridWordSaveData& word) {
        const auto isInWord = [&](int index) { return index >= 0 && index < std::ssize(word.Word); };
        // With five colours, -1 to 4 pass; -1 stands for no colour index. Hinted indexes must fall
        // inside their own word, so a four-letter word takes 0 to 3.
        return word.ColorIndex >= -1 && word.ColorIndex < colorCount &&
               std::ranges::all_of(word.HintedCharIndexes, isInWord);
    };
    return data.GridWidth == level.GridWidth && data.GridHeight == level.GridHeight &&
           data.GridLetters == level.LettersInLine && !level.Words.empty() &&
           data.GridWords.size() == level.Words.size() && std::ranges::all_of(level.Words, isSaved) &&
           std::ranges::all_of(data.GridWords, hasSoundIndexes);
}

Vec2 WordSearchGridGameplayService::GetScreenPos(Vector2Int gridPos) const {
    const Vector2Int size = letters->GridSize();
    // On a 5 by 5 grid cell (0, 0) lies at (-2, 2). With an even width of 4 the first column lies
    // at -1.5, as the centre falls between two cells.
    return {gridPos.x - (size.x - 1) / 2.0, (size.y - 1) / 2.0 - gridPos.y};
}

Vec2 WordSearchGridGameplayService::GetGridPos(Vec2 screenPos) const {
    const Vec2 topLeft = GetScreenPos({0, 0});
    // On that 5 by 5 grid, (-1.5, 2) gives (0.5, 0): halfway between the first two cells of the
    // top row. Callers round it if they need a cell.
    return {screenPos.X - topLeft.X, topLeft.Y - screenPos.Y};
}

Color WordSearchGridGameplayService::GetWordColor(const std::u16string& word) const {
    return gridExposer->GetWordColorFromIndex(colors->GetWordColorIndex(word));
}

WordList WordSearchGridGameplayService::PendingHints() const {
    WordList pending = hintedWords->GetHintedWords();
    std::erase_if(pending,
                  [&](const auto& word) { return std::ranges::count(remaining->RemainingWords(), word) == 0; });
    return pending;
}

Optional<std::u16string> WordSearchGridGameplayService::PendingHintAt(Vector2Int gridPos) const {
    return FirstOptional(PendingHints(), [&](const std::u16string& word) {
        // The selection can be dereferenced because PendingHints has already dropped the words
        // that no longer remain.
        return remaining->GetRemainingWordSelection(word)->front().Pos == gridPos;
    });
}

int WordSearchGridGameplayService::FoundWordCount() const {
    // Relies on the remaining words being a subset of the level's words: 10 words with 7 remaining
    // make 3 found.
    return static_cast<int>(words->Words().size() - remaining->RemainingWords().size());
}

GridSaveData WordSearchGridGameplayService::WriteSave() {
    const levels::LevelConfigData& level = currentLevel->Level().LevelConfigData();
    GridSaveData save{.GridLetters = level.LettersInLine, .GridWidth = level.GridWidth, .GridHeight = level.GridHeight};
    for (const std::u16string& word : words->Words()) {
        const auto isIn = [&](const WordList& list) { return std::ranges::count(list, word) > 0; };
        // A word counts as found simply by being absent from the remaining ones. The same word
        // list drives the loop, so the save gets one entry for each word in it, which the count in
        // FitsLevel relies on.
        save.GridWords.push_back({.Word = word,
                                  .Found = !isIn(remaining->RemainingWords()),
                                  .Hinted = isIn(hintedWords->GetHintedWords()),
                                  .HintedCharIndexes = hintedLetters->GetHintedLetterIndexes(word),
                                  .Hidden = isIn(hidden->HiddenWords()),
                                  .WithCoins = isIn(golden->WordWithCoins()),
                                  .ColorIndex = colors->GetWordColorIndex(word)});
    }
    return save;
}

bool WordSearchGridGameplayService::ValidateSave(const GridSaveData& data) {
    return FitsLevel(data, currentLevel->Level().LevelConfigData(), gridExposer->LineColorCount());
}

}  // namespace tessary::gameplay
