/*
 * Checks the built levels and daily puzzles of eight languages against the word lists in the
 * content folder. Each test decodes an asset, then looks at single levels through ExpectSound or
 * across the whole sequence for variety, repeated words and missing days. CellsOf underlies the
 * checks on crossings, spare letters and offensive readings. The assets must have been built
 * before the tests run, from the same word lists, or the two sides will not agree.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "gameplay-model/dictionary/search_job.h"
#include "levels/data/configuration_assets.h"
#include "levels/design/level_design_checker.h"
#include "platform/text/strings.h"
#include "word_sources.h"

// What the build has put in the assets folder, for each language.
namespace tessary::content {
namespace {

using namespace levels;
using namespace testing;

// A cell shared by several words is in the set once, which HasCrossing counts on. The set is also
// sorted, as std::ranges::includes requires in ExpectSound.
std::set<Vector2Int> CellsOf(const std::vector<LevelWord>& words) {
    std::set<Vector2Int> cells;
    for (const LevelWord& word : words) {
        for (int i = 0; i < std::ssize(word.Word); ++i) cells.insert(word.CellOf(i));
    }
    return cells;
}

// Words that share a cell cover fewer cells than they have letters: two words of three letters
// that cross once have 6 letters on 5 cells.
bool HasCrossing(const std::vector<LevelWord>& words) {
    size_t letters = 0;
    for (const LevelWord& word : words) letters += word.Word.size();
    return CellsOf(words).size() < letters;
}

class BuiltContent : public TestWithParam<const char*> {
protected:
    // The parameter is the language code, which ends the asset's name and also names the folder of
    // its word lists.
    static std::string Asset(const std::string& prefix) {
        return ReadFile(fs::path(ASSETS_DIR) / (prefix + GetParam()));
    }

    // Parses and decodes the asset anew at each call, and keeps its order, so level 1 is at
    // position 0.
    static std::vector<LevelConfigData> Classics() {
        std::vector<LevelConfigData> classics;
        for (const auto& record : GameConfigurationAsset::Parse(Asset("gameConfiguration-")).LevelConfigurations) {
            classics.push_back(record.LevelConfigData.Decode());
        }
        return classics;
    }

    // An offensive word may be read only inside one of the level's harmless words, as CUL in CALCUL.
    void ExpectSound(const LevelConfigData& level, bool isDaily) const {
        EXPECT_THAT(CheckLevel(level, level.Index, isDaily), IsEmpty());
        for (const std::u16string& word : sources.Offensive) {
            for (const LevelWord& reading : FindReadings(level, word)) {
                const std::set<Vector2Int> cells = CellsOf({reading});
                // One harmless word has to hold the whole reading. Cells spread over two harmless
                // words, or over a word and the filler, do not count.
                const auto holds = [&](const LevelWord& host) {
                    return sources.IsHarmless(host.Word) && std::ranges::includes(CellsOf({host}), cells);
                };
                EXPECT_TRUE(std::ranges::any_of(level.Words, holds))
                    << "level " << level.Index << " shows " << ToUtf8(word) << " in " << ToUtf8(level.LettersInLine);
            }
        }
    }

    // Read again for each test, since every test gets a fixture of its own. A fault in the word
    // lists throws here and fails the test before its body runs.
    const WordSources sources =
        WordSources::Read(fs::path(CONTENT_DIR) / "words" / GetParam(), FindLanguage(GetParam()));
};

TEST_P(BuiltContent, LevelsAreSoundVariedAndGrow) {
    const auto classics = Classics();
    ASSERT_EQ(classics.size(), 500U);
    std::set<std::string> titles;
    std::set<Vector2Int> directions;
    std::string previousTitle;
    // The floor for the first level. From there the number of words may stay or rise but not fall,
    // and the last level must reach 12.
    int previousWords = 4;
    for (const LevelConfigData& level : classics) {
        ExpectSound(level, false);
        // exchange hands back the title of the level before while it stores this one, so two
        // neighbours may not share a title. The first level is compared with an empty one.
        EXPECT_NE(level.SubTheme, std::exchange(previousTitle, level.SubTheme));
        EXPECT_GE(level.NbWords(), previousWords);
        previousWords = level.NbWords();
        titles.insert(level.SubTheme);
        for (const LevelWord& word : level.Words) directions.insert(word.WordOrientation);
    }
    EXPECT_EQ(previousWords, 12);
    EXPECT_GE(titles.size(), 100U);
    // All eight directions must occur somewhere in the 500 levels, not in each of them.
    EXPECT_EQ(directions.size(), 8U);
    EXPECT_GT(std::ranges::count_if(classics, HasCrossing, &LevelConfigData::Words), 450);
}

// The words that come back within 30 levels of the last time they were asked, with the levels in `order`.
std::vector<std::string> EarlyRepeats(const std::vector<LevelConfigData>& levels, const std::vector<int>& order) {
    std::vector<std::string> repeats;
    std::map<std::u16string, std::size_t> lastAsked;
    for (std::size_t position = 0; position < order.size(); ++position) {
        const LevelConfigData& level = levels[order[position]];
        // The Riddle's answer counts as asked like the words in the grid. A level without a Riddle
        // has an empty one, which is skipped below.
        std::vector<std::u16string> asked{level.RiddleWord};
        for (const LevelWord& word : level.Words) asked.push_back(word.Word);
        for (const std::u16string& word : asked) {
            if (word.empty()) continue;
            // The limit is included: a word at positions 0 and 30 is a repeat, at 0 and 31 it is
            // not. A word found twice in one level has a distance of 0 and is reported too.
            if (const auto last = lastAsked.find(word); last != lastAsked.end() && position - last->second <= 30) {
                repeats.push_back(ToUtf8(word) + " in " + level.Batch + " level " + std::to_string(level.Index));
            }
            // Stored after a repeat as well, so the next distance is measured from the latest use
            // and not from the first.
            lastAsked[word] = position;
        }
    }
    return repeats;
}

// As a player meets them: levels 1 to 500, then 200 to 500 again; puzzles day after day.
TEST_P(BuiltContent, NoWordComesBackWithinThirtyLevels) {
    // Holds positions, which are one less than the level numbers.
    std::vector<int> order(500);
    std::iota(order.begin(), order.end(), 0);
    // Level 200 comes straight after level 500, so the last levels must not share words with those
    // from 200 on. This seam is why the order is spelled out instead of checking the 500 levels
    // once.
    for (int replayed = 200; replayed <= 500; ++replayed) order.push_back(replayed - 1);
    EXPECT_THAT(EarlyRepeats(Classics(), order), IsEmpty());

    std::vector<LevelConfigData> puzzles;
    for (const auto& puzzle :
         DailyGameConfigurationAsset::Parse(Asset("dailyGameConfiguration-")).LevelConfigurations) {
        puzzles.push_back(puzzle.LevelConfigData.Decode());
    }
    order.resize(puzzles.size());
    std::iota(order.begin(), order.end(), 0);
    EXPECT_THAT(EarlyRepeats(puzzles, order), IsEmpty());
}

TEST_P(BuiltContent, LevelOneSuitsTheTutorial) {
    // A copy, because the vector that Classics returns is gone after this statement.
    const std::vector<LevelWord> words = Classics().front().Words;
    const auto runs = [](Vector2Int step) { return Field(&LevelWord::WordOrientation, step); };
    // Exactly four words, in this order of directions. ASSERT ends the test on a mismatch, so the
    // indices below are valid.
    ASSERT_THAT(words, ElementsAre(runs({1, 0}), runs({-1, 0}), runs({0, 1}), runs({1, 1})));
    // The third word has to cross the first or the second; either will do.
    EXPECT_TRUE(HasCrossing({words[0], words[2]}) || HasCrossing({words[1], words[2]}));
}

TEST_P(BuiltContent, SpecialWordsCanBePlayed) {
    int withSixLetters = 0;
    for (const LevelConfigData& level : Classics()) {
        SCOPED_TRACE(level.Index);
        // Ends up with the words that are neither golden nor hidden. The checks below need one of
        // 4 to 7 letters in each level, and one of exactly 6 in more than 300 levels.
        std::vector<std::u16string> plain;
        for (const LevelWord& word : level.Words) plain.push_back(word.Word);
        for (const auto& word : level.GoldenWords()) std::erase(plain, word);
        for (const auto& word : level.HiddenWords()) std::erase(plain, word);
        EXPECT_THAT(plain, Contains(SizeIs(AllOf(Ge(4), Le(7)))));
        withSixLetters += std::ranges::count(plain, 6U, &std::u16string::size) > 0;

        // find_first_of looks for any single letter of the hidden word, so one letter in common
        // with a plain word is enough.
        for (const std::u16string& hidden : level.HiddenWords()) {
            EXPECT_TRUE(
                std::ranges::any_of(plain, [&](auto& word) { return word.find_first_of(hidden) != word.npos; }));
        }
        if (level.RiddleWord.empty()) continue;
        EXPECT_LE(level.RiddleKeyboardLetters.size(), 14U);
        EXPECT_EQ(std::ranges::adjacent_find(level.RiddleKeyboardLetters), level.RiddleKeyboardLetters.end());
        // Each letter of the answer must be on the keyboard, but a letter that comes twice needs
        // one key: A, E, L and P are enough for APPLE.
        EXPECT_EQ(level.RiddleWord.find_first_not_of(level.RiddleKeyboardLetters), std::u16string::npos);
        // The words must leave at least one cell of the grid uncovered. Crossings count once here,
        // since CellsOf merges them.
        EXPECT_LT(std::ssize(CellsOf(level.Words)), level.NbLetters()) << "spare letters fly into the Riddle";
    }
    EXPECT_GT(withSixLetters, 300);
}

TEST_P(BuiltContent, EveryDayOfFiveYearsHasTwoSoundPuzzles) {
    const auto puzzles = DailyGameConfigurationAsset::Parse(Asset("dailyGameConfiguration-")).LevelConfigurations;
    // Dates are written year first, so their order as text is their order in time, and the ends of
    // the set are the first and last slot.
    std::set<std::pair<std::string, int>> slots;
    std::set<std::u16string> grids;
    for (const auto& puzzle : puzzles) {
        const LevelConfigData level = puzzle.LevelConfigData.Decode();
        ExpectSound(level, true);
        slots.emplace(puzzle.Date, puzzle.DailyIndex);
        grids.insert(level.LettersInLine);
    }
    EXPECT_THAT(*slots.begin(), Pair("2026-01-01", 0));
    EXPECT_THAT(*slots.rbegin(), Pair("2030-12-31", 1));
    // Five years with one leap day, 2028's, make 1826 days and 3652 slots. With both ends fixed as
    // well, a missing day shows up as a smaller count.
    EXPECT_EQ(slots.size(), 2U * (5 * 365 + 1));
    // Two puzzles with the same letters would leave fewer grids than slots.
    EXPECT_EQ(grids.size(), slots.size());
}

TEST_P(BuiltContent, TheDictionaryHasOurWordsAndNoOffensiveOne) {
    const gameplay_model::SearchJob trie(gameplay_model::BitwiseSave::Parse(Asset("Bitwise_Dictionary_")).value());
    for (const std::u16string& word : sources.OwnWords()) EXPECT_TRUE(trie.Execute(word)) << ToUtf8(word);
    // Taking the largest letter needs a word that is not empty, which the reader ensures by
    // refusing words below MinWordLength.
    for (const std::u16string& word : sources.Offensive) {
        // A word with a letter beyond Z may share its "?" form with a harmless one; no grid shows it either way.
        if (std::ranges::max(word) <= u'Z') EXPECT_FALSE(trie.Execute(word)) << ToUtf8(word);
    }
}

// A native reader's verdict on words that hold an offensive one: a slur stays out of every grid, and an ordinary
// word that only holds one is placed like any other.
TEST_P(BuiltContent, KeepsSlursOutAndLetsInWordsThatOnlyHoldOne) {
    // False asks that the word is listed as offensive. True asks for more: it must be declared
    // harmless and also appear in at least one level or daily puzzle.
    const std::tuple<std::string_view, std::u16string, bool> verdicts[] = {
        {"nl_NL", u"PIK", false},    {"nl_NL", u"KLERE", false},   {"nl_NL", u"PLEURIS", false},
        {"nl_NL", u"KIP", true},     {"nl_NL", u"SPINAZIE", true}, {"nl_NL", u"KNIKKERS", true},
        {"da_DK", u"SØRØVER", true}, {"da_DK", u"RØVER", true}};
    std::set<std::u16string> placed;
    for (const LevelConfigData& level : Classics()) {
        for (const LevelWord& word : level.Words) placed.insert(word.Word);
    }
    for (const auto& puzzle :
         DailyGameConfigurationAsset::Parse(Asset("dailyGameConfiguration-")).LevelConfigurations) {
        for (const LevelWord& word : puzzle.LevelConfigData.Decode().Words) placed.insert(word.Word);
    }
    for (const auto& [language, word, harmless] : verdicts) {
        // The language is a string_view so that this compares the text and not two pointers.
        // Languages without a verdict pass with nothing checked.
        if (language != GetParam()) continue;
        if (harmless) {
            EXPECT_TRUE(sources.IsHarmless(word)) << ToUtf8(word);
            EXPECT_TRUE(placed.contains(word)) << ToUtf8(word) << " is in no level nor puzzle";
        } else {
            EXPECT_THAT(sources.Offensive, Contains(word));
        }
    }
}

// The last argument names each run by its code, so that a failure shows its language. A new
// language needs its assets and word folder in place before it is added here.
INSTANTIATE_TEST_SUITE_P(Language, BuiltContent,
                         Values("en_US", "fr_FR", "de_DE", "it_IT", "es_ES", "pt_BR", "nl_NL", "da_DK"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace tessary::content
