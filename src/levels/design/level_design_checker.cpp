/*
 * Checks a level's grid, texts, words and special words, and collects a message for each rule that
 * fails. CheckLevel drives the whole: the size, theme and batch checks run on any level, the word
 * checks only when there are words. ReadsAt is the shared primitive, used both to confirm that a
 * word stands where the level says and, through FindReadings, to look for copies elsewhere. The
 * LevelShouldHave functions decide from the level index alone which special words are due, and
 * daily puzzles owe none.
 */
#include "levels/design/level_design_checker.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include <fmt/core.h>

namespace tessary::levels {
namespace {

constexpr int firstRiddleBonusStageLevelIndex = 198;
constexpr int riddleBonusStageInterval = 15;
constexpr int firstGoldenWordLevelIndex = 18;
constexpr int goldenWordInterval = 5;
constexpr int firstHiddenWordsLevelIndex = 193;
constexpr int hiddenWordsInterval = 15;

// True for first, first + interval and so on, never below first. With 18 and 5 it accepts 18, 23
// and 28 but not 13, whose difference also divides by 5.
bool Recurs(int index, int first, int interval) {
    return index >= first && (index - first) % interval == 0;
}

// Empty text counts as blank too, because all_of holds for an empty range. The range from tab to
// carriage return covers the control characters that act as white space.
template <class Text>
bool IsBlank(const Text& text) {
    return std::ranges::all_of(text, [](auto letter) { return letter == ' ' || (letter >= '\t' && letter <= '\r'); });
}

// Tolerates a grid with too few letters, which the size rules report.
bool ReadsAt(const LevelConfigData& level, std::u16string_view word, Vector2Int cell, Vector2Int step) {
    for (char16_t letter : word) {
        // Letters are stored row by row: at width 5, cell (2, 3) is index 17. The index is used
        // only after Contains has accepted the cell, since a step off the left edge would
        // otherwise land on a letter of the row above.
        const int index = cell.y * level.GridWidth + cell.x;
        if (!level.Contains(cell) || index >= level.NbLetters() || level.LettersInLine[index] != letter) return false;
        cell = cell + step;
    }
    return true;
}

void CheckGridSize(const LevelConfigData& level, std::vector<std::string>& breaches) {
    // A width of zero or less is taken as 1 so that the divisions below stay defined.
    const int width = std::max(level.GridWidth, 1);
    const int shortRow = level.NbLetters() % width;
    // An incomplete last row counts as a row. With 23 letters at width 5 there are 4 full rows and
    // 3 letters over, so rows is 5: a height of 5 gives only the width breach, which quotes the 3,
    // and a height of 4 gives both.
    const int rows = level.NbLetters() / width + (shortRow > 0 ? 1 : 0);
    if (rows != level.GridHeight) {
        breaches.push_back(
            fmt::format(" has a grid height of {} but levelConfigData.Letters.Length is : {}", level.GridHeight, rows));
    }
    if (shortRow > 0) {
        breaches.push_back(
            fmt::format(" has a grid width of {} but letters.Length is : {}", level.GridWidth, shortRow));
    }
}

// Returns the first failure only. The order matters, as the cells are read last, once the text,
// the step and both ends are known to be usable.
std::optional<std::string> CheckWord(const LevelConfigData& level, const LevelWord& word) {
    if (IsBlank(word.Word)) return " has a levelWord with no word";
    if (std::abs(word.WordOrientation.x) > 1 || std::abs(word.WordOrientation.y) > 1) {
        return " has a levelWord with a wordOrientation that is not a unit vector";
    }
    if (!level.Contains(word.StartPosition)) return " has a levelWord with a startPosition.x that is out of bounds";
    if (!level.Contains(word.EndPosition())) return " has a levelWord with a endPosition that is out of bounds";
    if (!ReadsAt(level, word.Word, word.StartPosition, word.WordOrientation)) {
        return " has a levelWord that its cells do not spell";
    }
    return std::nullopt;
}

void CheckSpecialWords(const LevelConfigData& level, bool isDaily, std::vector<std::string>& breaches) {
    if (LevelShouldHaveRiddle(level.Index, isDaily) && level.RiddleWord.empty()) {
        breaches.emplace_back(" should have a word but has none");
    }
    if (LevelShouldHaveGoldenWord(level.Index, isDaily) && level.GoldenWordIndexes.empty()) {
        breaches.emplace_back(" should have golden words but has none");
    }
    if (LevelShouldHaveHiddenWords(level.Index, isDaily) && level.HiddenWordIndexes.empty()) {
        breaches.emplace_back(" should have hidden words but has none");
    }
    // Applies to daily puzzles and to levels that owe no special words as well: with 8 words, the
    // indexes 0 to 7 are accepted.
    const auto namesNoWord = [&](int index) { return index < 0 || index >= level.NbWords(); };
    if (std::ranges::any_of(level.GoldenWordIndexes, namesNoWord) ||
        std::ranges::any_of(level.HiddenWordIndexes, namesNoWord)) {
        breaches.emplace_back(" has a golden or hidden word index that is out of bounds");
    }
}

}  // namespace

bool LevelShouldHaveRiddle(int levelIndex, bool isDaily) {
    return !isDaily && Recurs(levelIndex, firstRiddleBonusStageLevelIndex, riddleBonusStageInterval);
}

// The hidden word series runs 193, 208, 223 and the riddle series 198, 213, 228, so they do not
// meet with the present constants. The last condition keeps the riddle first if the constants
// change.
bool LevelShouldHaveHiddenWords(int levelIndex, bool isDaily) {
    return !isDaily && Recurs(levelIndex, firstHiddenWordsLevelIndex, hiddenWordsInterval) &&
           !LevelShouldHaveRiddle(levelIndex, isDaily);
}

// Hidden words take precedence: 193 is in the golden series too, as 175 divides by 5, but it owes
// hidden words only. Level 198 owes both a riddle and golden words.
bool LevelShouldHaveGoldenWord(int levelIndex, bool isDaily) {
    return !isDaily && Recurs(levelIndex, firstGoldenWordLevelIndex, goldenWordInterval) &&
           !LevelShouldHaveHiddenWords(levelIndex, isDaily);
}

std::vector<LevelWord> FindReadings(const LevelConfigData& level, std::u16string_view word) {
    std::vector<LevelWord> readings;
    if (word.empty() || level.GridWidth <= 0) return readings;
    const std::u16string& letters = level.LettersInLine;
    // Only cells holding the first letter are tried as starts, each in all eight directions. The
    // start is the inverse of the index in ReadsAt: at width 5, index 17 is cell (2, 3).
    for (auto at = letters.find(word[0]); at != std::u16string::npos; at = letters.find(word[0], at + 1)) {
        const Vector2Int start{static_cast<int>(at) % level.GridWidth, static_cast<int>(at) / level.GridWidth};
        for (Vector2Int step : EightDirections) {
            if (ReadsAt(level, word, start, step)) readings.push_back({std::u16string(word), start, step});
        }
    }
    return readings;
}

// Each word is read whole, from every cell and in every direction. A reading cut at the length of one word, or one
// letter short of the cells left, would pass a copy that ends on the grid's edge and could never find a copy of the
// longest words, which a player can trace all the same.
std::vector<LevelWord> FindMisplayedWords(const LevelConfigData& level) {
    std::vector<LevelWord> misplayed;
    for (const LevelWord& word : level.Words) {
        // A palindrome can also be traced from its last letter back to its first over its own
        // cells, and that reading is not a second copy.
        const bool isPalindrome = std::equal(word.Word.begin(), word.Word.end(), word.Word.rbegin());
        for (LevelWord& reading : FindReadings(level, word.Word)) {
            const bool readBackwards = isPalindrome && reading.EndPosition() == word.StartPosition;
            // A word contained in a longer one counts: if CAT and CATS are both listed, the CAT
            // inside CATS is reported. So is a word listed twice at different places, since each
            // entry meets the other's reading.
            if (reading != word && !readBackwards) misplayed.push_back(std::move(reading));
        }
    }
    return misplayed;
}

bool CheckGridForMisplayedWords(const LevelConfigData& level) {
    return FindMisplayedWords(level).empty();
}

std::vector<std::string> CheckLevel(const LevelConfigData& level, int levelNumber, bool isDaily) {
    std::vector<std::string> breaches;
    CheckGridSize(level, breaches);
    if (IsBlank(level.Theme)) breaches.emplace_back(" has no theme");
    if (IsBlank(level.Batch)) breaches.emplace_back(" has no Batch");
    if (level.Words.empty()) {
        breaches.emplace_back(" has no words");
    } else {
        // Each word adds at most one breach, while misplayed words add a single one for the whole
        // level.
        for (const LevelWord& word : level.Words) {
            if (auto breach = CheckWord(level, word)) breaches.push_back(std::move(*breach));
        }
        if (!CheckGridForMisplayedWords(level)) breaches.emplace_back(" has a misplayed word");
        CheckSpecialWords(level, isDaily, breaches);
    }
    // The messages above begin with a space, so level 12 gives "Level 12 has no theme".
    for (std::string& breach : breaches) breach = fmt::format("Level {}{}", levelNumber, breach);
    return breaches;
}

}  // namespace tessary::levels
