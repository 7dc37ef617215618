/*
 * Turns a theme's words into a letter grid by trial: each attempt picks words, lays them out one
 * by one, then fills the gaps with random letters and redraws those that spell something unwanted.
 * A stage that fails returns empty or false, and Generate goes on to the next attempt with the
 * same random stream. The number and order of draws are therefore part of the result: one draw
 * added, dropped or moved changes the grids that follow.
 */
#include "grid_generator.h"

#include <algorithm>
#include <ranges>

#include "levels/design/level_design_checker.h"

namespace tessary::content {
namespace {

using levels::LevelConfigData;
using levels::LevelWord;
using Words = std::vector<std::u16string>;

// Marks a cell that no word covers, so it must never occur in a word.
constexpr char16_t emptyCell = u'.';
constexpr int attemptsPerTheme = 60;
constexpr int fillRounds = 30;
// Caps the summed lengths of the words: a 5 by 5 grid allows 25 * 88 / 100 = 22 letters.
constexpr int maxFillPercent = 88;
constexpr std::size_t tutorialCrossingWord = 2;

// Cells are stored row by row: in a grid 7 wide, x 2 and y 3 give 3 * 7 + 2 = 23. The cell must
// lie in the grid.
std::size_t IndexOf(const LevelConfigData& level, Vector2Int cell) {
    return cell.y * level.GridWidth + cell.x;
}

// Missions ask for words of 4 to 7 letters and for words of 6, so the first word is one of those.
std::optional<Words> ChooseWords(Words candidates, const GridShape& shape, SeededRandom& random) {
    random.Shuffle(candidates);
    auto first = std::ranges::find_if(candidates, [](const auto& word) { return word.size() == 6; });
    // Now and then a word of 4 to 7 letters is taken even though one of 6 exists, for variety in
    // the first word's length.
    if (first == candidates.end() || random.Range(0, 4) == 0) {
        first = std::ranges::find_if(candidates, [](const auto& word) { return word.size() >= 4 && word.size() <= 7; });
    }
    if (first == candidates.end()) return std::nullopt;
    // The loop below takes words from the front, so this one is chosen first as long as it leaves
    // room for the others.
    std::iter_swap(candidates.begin(), first);

    Words chosen;
    int lettersLeft = shape.Width * shape.Height * maxFillPercent / 100;
    for (std::u16string& word : candidates) {
        const int wordsAfter = shape.WordCount - static_cast<int>(chosen.size()) - 1;
        // Keeps four letters back for each word still to come. With 22 letters and four words, a
        // first word of 6 leaves 16, so the second may have at most 16 - 2 * 4 = 8.
        const bool leavesRoom = std::ssize(word) + wordsAfter * 4 <= lettersLeft;
        const auto clashes = [&](const std::u16string& other) { return Hides(word, other) || Hides(other, word); };
        if (!leavesRoom || std::ranges::any_of(chosen, clashes)) continue;
        lettersLeft -= static_cast<int>(word.size());
        chosen.push_back(std::move(word));
        if (wordsAfter == 0) return chosen;
    }
    return std::nullopt;
}

// How many letters the word shares with those in the grid; empty when it cannot lie there.
std::optional<int> CountCrossings(const LevelConfigData& level, const LevelWord& word) {
    // Checking the end is enough: FindPlace starts only on cells of the grid, and a straight line
    // between two of them stays inside.
    if (!level.Contains(word.EndPosition())) return std::nullopt;
    int crossings = 0;
    bool previousCrossed = false;
    for (int i = 0; i < std::ssize(word.Word); ++i) {
        const char16_t letter = level.LettersInLine[IndexOf(level, word.CellOf(i))];
        const bool crossed = letter != emptyCell;
        // Two shared cells in a row would let one word's line run along another's.
        if (crossed && (letter != word.Word[i] || previousCrossed)) return std::nullopt;
        crossings += crossed ? 1 : 0;
        previousCrossed = crossed;
    }
    return crossings;
}

// The best place: crossings count most, then a direction that the grid has used little, then chance.
std::optional<LevelWord> FindPlace(const LevelConfigData& level, const std::u16string& text,
                                   const std::vector<Vector2Int>& directions, int minCrossings, SeededRandom& random) {
    std::optional<LevelWord> best;
    int bestScore = 0;
    LevelWord word{text, {}, {}};
    for (Vector2Int direction : directions) {
        word.WordOrientation = direction;
        const auto uses = static_cast<int>(std::ranges::count(level.Words, direction, &LevelWord::WordOrientation));
        // Drawn once per direction, so it favours or disfavours that direction for the whole word.
        // One crossing in a direction used once, with draws of 10 and 5, scores 45 + 10 - 30 + 5 =
        // 30 and loses to no crossing in an unused direction with draws of 25 and 8, which scores
        // 33.
        const int directionScore = random.Range(0, 40) - uses * 30;
        for (int cell = 0; cell < level.NbLetters(); ++cell) {
            word.StartPosition = {cell % level.GridWidth, cell / level.GridWidth};
            const auto crossings = CountCrossings(level, word);
            if (!crossings || *crossings < minCrossings) continue;
            const int score = *crossings * 45 + directionScore + random.Range(0, 20);
            // Scores can be negative once a direction has been used, so the first possible place
            // is taken whatever its score. On a tie the earlier place stays.
            if (best && score <= bestScore) continue;
            best = word;
            bestScore = score;
        }
    }
    return best;
}

// Places the words one by one, so that later ones can cross earlier ones, and gives up at the
// first that finds no place. The tutorial keeps the order of the words and pairs each with the
// direction of the same index, so it needs at least as many directions as words.
std::optional<LevelConfigData> LayOut(Words words, const GridShape& shape, SeededRandom& random) {
    LevelConfigData level{.GridWidth = shape.Width, .GridHeight = shape.Height};
    level.LettersInLine.assign(shape.Width * shape.Height, emptyCell);

    // A copy, because the sort below moves the words and this one must head the finished list.
    const std::u16string first = words.front();
    if (!shape.IsTutorial) {
        // Long words go in while the grid is still open. The text decides between words of equal
        // length, so the order does not depend on how a library sorts.
        std::ranges::sort(words, std::greater{}, [](const auto& word) { return std::pair(word.size(), word); });
    }
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The comparison serves as the least number of crossings: 1 for the third tutorial word, 0
        // for the others.
        const auto word = shape.IsTutorial
                              ? FindPlace(level, words[i], {shape.Directions[i]}, i == tutorialCrossingWord, random)
                              : FindPlace(level, words[i], shape.Directions, 0, random);
        if (!word) return std::nullopt;
        for (int k = 0; k < std::ssize(word->Word); ++k) {
            level.LettersInLine[IndexOf(level, word->CellOf(k))] = word->Word[k];
        }
        level.Words.push_back(*word);
    }
    // The list is shown in this order, and must not give the longest words away as the first ones.
    if (!shape.IsTutorial) random.Shuffle(level.Words);
    // Every word has been placed by now, so the search always finds the first one.
    std::iter_swap(level.Words.begin(), std::ranges::find(level.Words, first, &LevelWord::Word));
    return level;
}

// Whether every letter of the reading is one of the word's, so that a player reads it only as part of the word.
bool LiesWithin(const LevelWord& reading, const LevelWord& word) {
    // Only cells are compared, so a reading that runs backwards along the word counts too. For a
    // word on cells 0 to 4 of a row, a reading over 3, 2, 1 lies within it and one over 3, 4, 5
    // does not.
    const auto onWord = [&](int k) {
        const Vector2Int cell = reading.CellOf(k);
        for (int i = 0; i < std::ssize(word.Word); ++i) {
            if (word.CellOf(i) == cell) return true;
        }
        return false;
    };
    return std::ranges::all_of(std::views::iota(0, static_cast<int>(reading.Word.size())), onWord);
}

}  // namespace

// Keeps a reference to the sources, which must outlive the generator. The pool keeps repeated
// letters, which carry the frequencies, and is sorted because CommonestLetters relies on equal
// letters standing together.
GridGenerator::GridGenerator(const WordSources& sources) : sources(sources) {
    for (const std::u16string& word : sources.OwnWords()) letterPool += word;
    std::ranges::sort(letterPool);
}

std::optional<LevelConfigData> GridGenerator::Generate(const Theme& theme, const GridShape& shape, SeededRandom& random,
                                                       const std::set<std::u16string>& resting) const {
    Words candidates = theme.Words;
    std::erase_if(candidates, [&](const std::u16string& word) {
        // No straight word, diagonal or not, can be longer than the longer side.
        return std::ssize(word) > std::max(shape.Width, shape.Height) || resting.contains(word) ||
               !sources.OffensiveIn(word).empty();
    });
    // Leaves before any draw, so a theme with too few words does not move the random stream.
    if (std::ssize(candidates) < shape.WordCount) return std::nullopt;

    for (int attempt = 0; attempt < attemptsPerTheme; ++attempt) {
        auto level = ChooseWords(candidates, shape, random).and_then([&](Words words) {
            return LayOut(std::move(words), shape, random);
        });
        if (level && Fill(*level, random)) return level;
    }
    return std::nullopt;
}

// Every entry of the pool is equally likely: from AAB, A comes twice as often as B. The pool must
// not be empty.
char16_t GridGenerator::RandomLetter(SeededRandom& random) const {
    return letterPool[random.Range(0, static_cast<int>(letterPool.size()))];
}

// Sorts the distinct letters by their count in the pool, and equal counts by the higher character
// code: AABBC gives B, A, C. A count beyond the number of distinct letters returns them all.
std::u16string GridGenerator::CommonestLetters(std::size_t count) const {
    std::u16string letters;
    std::ranges::unique_copy(letterPool, std::back_inserter(letters));
    std::ranges::sort(letters, std::greater{}, [this](char16_t letter) {
        return std::pair(std::ranges::equal_range(letterPool, letter).size(), letter);
    });
    return letters.substr(0, count);
}

std::vector<LevelWord> GridGenerator::FindOffensiveReadings(const LevelConfigData& level) const {
    std::vector<LevelWord> readings;
    for (const std::u16string& entry : sources.Offensive) {
        for (LevelWord& reading : levels::FindReadings(level, entry)) {
            const auto holds = [&](const LevelWord& word) {
                return sources.IsHarmless(word.Word) && LiesWithin(reading, word);
            };
            if (std::ranges::none_of(level.Words, holds)) readings.push_back(std::move(reading));
        }
    }
    return readings;
}

// Fills the empty cells, and draws again those that spell an offensive word or a second copy of a level word.
bool GridGenerator::Fill(LevelConfigData& level, SeededRandom& random) const {
    // Remembers which cells are filler, so that a redraw can clear those and leave the words'
    // letters alone.
    const std::u16string wordsOnly = level.LettersInLine;
    for (int round = 0; round < fillRounds; ++round) {
        for (char16_t& letter : level.LettersInLine) {
            if (letter == emptyCell) letter = RandomLetter(random);
        }
        // The whole grid is searched in each round, since a redrawn letter can complete a new
        // unwanted reading elsewhere.
        std::vector<LevelWord> unwanted = levels::FindMisplayedWords(level);
        std::ranges::move(FindOffensiveReadings(level), std::back_inserter(unwanted));
        if (unwanted.empty()) return true;

        for (const LevelWord& reading : unwanted) {
            bool hasFiller = false;
            for (int k = 0; k < std::ssize(reading.Word); ++k) {
                const std::size_t cell = IndexOf(level, reading.CellOf(k));
                level.LettersInLine[cell] = wordsOnly[cell];
                hasFiller = hasFiller || wordsOnly[cell] == emptyCell;
            }
            // A reading made of the words' own letters would survive any redraw, so the attempt
            // ends and Generate tries another layout.
            if (!hasFiller) return false;
        }
    }
    // The level has cleared cells here, so the caller must drop it.
    return false;
}

}  // namespace tessary::content
