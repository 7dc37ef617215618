/*
 * Derives views of a level's content: grid rows cut from the single run of letters, words picked
 * by index, and a one-line summary for people to read.
 */
#include "levels/data/level_config_data.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/text/strings.h"

namespace tessary::levels {
namespace {

std::vector<std::u16string> WordsAt(const std::vector<LevelWord>& words, const std::vector<int>& indexes) {
    std::vector<std::u16string> selected;
    // A negative index turns into a huge unsigned one, so `at` throws for it as well.
    for (int index : indexes) selected.push_back(words.at(static_cast<std::size_t>(index)).Word);
    return selected;
}

}  // namespace

std::vector<std::u16string> LevelConfigData::Letters() const {
    // Checked up front because substr would quietly return a short row. Surplus letters are
    // accepted and ignored.
    if (GridWidth < 0 || GridHeight < 0 || NbLetters() < GridWidth * GridHeight) {
        throw std::out_of_range(
            fmt::format("Level {} has {} letters for a grid of {} by {}", Index, NbLetters(), GridWidth, GridHeight));
    }
    std::vector<std::u16string> rows;
    // With a width of 3, row 1 starts at letter 3.
    for (int y = 0; y < GridHeight; ++y) rows.push_back(LettersInLine.substr(y * GridWidth, GridWidth));
    return rows;
}

std::vector<std::u16string> LevelConfigData::GoldenWords() const {
    return WordsAt(Words, GoldenWordIndexes);
}

std::vector<std::u16string> LevelConfigData::HiddenWords() const {
    return WordsAt(Words, HiddenWordIndexes);
}

std::string LevelConfigData::ToString() const {
    std::string list;
    for (const LevelWord& word : Words) list += (list.empty() ? "" : ", ") + ToUtf8(word.Word);
    // Placeholder {1} appears twice, so the word count is printed twice.
    return fmt::format(
        "Index: {0} - NbWords: {1} - NbLetters: {2} - Theme: {3} - SubTheme: {4} - RiddleWord: {5} - "
        "Words size: {1} - Words: \"{6}\" ",
        Index, NbWords(), NbLetters(), Theme, SubTheme, ToUtf8(RiddleWord), list);
}

}  // namespace tessary::levels
