/*
 * Checks the data of a single level: its encoding, the payload that decodes it on demand, its
 * range checks and the design checker. The tests start from one sound level and spoil a fresh copy
 * of it, so whatever is reported comes from that change alone. The checker returns a list of
 * messages, and an empty list means that the level passes.
 */
#include <gmock/gmock.h>

#include <functional>

#include "levels/catalogue/level_configuration.h"
#include "levels/data/configuration_assets.h"
#include "levels/design/level_design_checker.h"

namespace tessary::levels {
namespace {

using namespace testing;

// Three rows of four letters. Positions are column and row, and the second pair is the direction:
// BÄR runs right from the top left corner, while EWE starts at column 2 of the last row and runs
// left through columns 1 and 0. A change to the grid must keep both words spelled out.
LevelConfigData SoundLevel() {
    return {.Batch = "test",
            .Index = 7,
            .LettersInLine =
                u"BÄRX"
                u"XXXX"
                u"EWEX",
            .Theme = "Animals",
            .Words = {{u"BÄR", {0, 0}, {1, 0}}, {u"EWE", {2, 2}, {-1, 0}}},
            .GridWidth = 4,
            .GridHeight = 3};
}

TEST(LevelData, SurvivesItsEncoding) {
    LevelConfigData level = SoundLevel();
    // The comma here and the accented letters below must come back from the encoding unchanged.
    level.SubTheme = "Bears, sheep";
    level.RiddleWord = u"AÑO";
    level.RiddleKeyboardLetters = u"AOÑ";
    level.HiddenWordIndexes = {0, 1};
    EXPECT_EQ(EncodedLevel::Encode(level).Decode(), level);
    EXPECT_THAT(level.Letters(), ElementsAre(u"BÄRX", u"XXXX", u"EWEX"));
}

TEST(LevelData, OnlyTheLevelsUsedLastStayDecoded) {
    std::vector<LevelPayload> levels;
    for (int index = 1; index <= 20; ++index) {
        LevelConfigData level = SoundLevel();
        level.Index = index;
        levels.emplace_back(EncodedLevel::Encode(level));
    }
    // The copy shares its decoded state with the first element, so reading the copy in each round
    // below keeps both in use.
    const LevelPayload inPlay = levels.front();
    for (const LevelPayload& level : levels) {
        EXPECT_EQ(inPlay.Get().Index, 1);
        EXPECT_EQ(level.Get().Words, SoundLevel().Words);
    }
    EXPECT_TRUE(levels.front().IsDecoded()) << "used all along, through a copy";
    EXPECT_TRUE(levels.back().IsDecoded());
    // Read once near the start and then pushed out by later levels. Get simply decodes it again.
    EXPECT_FALSE(levels[1].IsDecoded());
    EXPECT_EQ(levels[1].Get().Index, 2);
    EXPECT_TRUE(LevelPayload(SoundLevel()).IsDecoded()) << "a level made whole has nothing to go back to";
}

TEST(LevelData, NeverReadsOutOfRange) {
    LevelConfigData level = SoundLevel();
    // Leaves 11 letters for a grid of 12 cells. The word indexes below miss as well, since two
    // words allow only 0 and 1.
    level.LettersInLine.pop_back();
    level.GoldenWordIndexes = {2};
    level.HiddenWordIndexes = {-1};
    EXPECT_THROW(level.Letters(), std::out_of_range);
    EXPECT_THROW(level.GoldenWords(), std::out_of_range);
    EXPECT_THROW(level.HiddenWords(), std::out_of_range);
}

TEST(LevelDesignChecker, NamesEachBreach) {
    using Level = LevelConfigData;
    EXPECT_THAT(CheckLevel(SoundLevel(), 3, false), IsEmpty()) << "a palindrome may be read from both ends";

    // Each entry breaks the level in one way and names the one message expected. BÄREN, for
    // example, needs columns 0 to 4 of a grid whose last column is 3. "RÄB" in the second row
    // reads as BÄR from right to left, so the player could mark the wrong cells. The entries that
    // set only the index show that certain indexes demand special words.
    const std::pair<std::function<void(Level&)>, std::string> breaches[] = {
        {[](Level& l) { l.GridHeight = 4; }, " has a grid height of 4 but levelConfigData.Letters.Length is : 3"},
        {[](Level& l) { l.LettersInLine.pop_back(); }, " has a grid width of 4 but letters.Length is : 3"},
        {[](Level& l) { l.Theme = " "; }, " has no theme"},
        {[](Level& l) { l.Batch = ""; }, " has no Batch"},
        {[](Level& l) { l.Words = {}; }, " has no words"},
        {[](Level& l) { l.Words[0].Word = u""; }, " has a levelWord with no word"},
        {[](Level& l) { l.Words.push_back({u"ZZ", {0, 0}, {2, 0}}); },
         " has a levelWord with a wordOrientation that is not a unit vector"},
        {[](Level& l) { l.Words.push_back({u"ZZ", {0, 3}, {0, -1}}); },
         " has a levelWord with a startPosition.x that is out of bounds"},
        {[](Level& l) { l.Words[0].Word = u"BÄREN"; }, " has a levelWord with a endPosition that is out of bounds"},
        {[](Level& l) { l.Words[0].Word = u"BAR"; }, " has a levelWord that its cells do not spell"},
        // A copy of the longest word, ending on the edge.
        {[](Level& l) { l.LettersInLine.replace(4, 3, u"RÄB"); }, " has a misplayed word"},
        {[](Level& l) { l.GoldenWordIndexes = {2}; }, " has a golden or hidden word index that is out of bounds"},
        {[](Level& l) { l.Index = 188; }, " should have golden words but has none"},
        {[](Level& l) { l.Index = 208; }, " should have hidden words but has none"},
        {[](Level& l) { l.Index = 213, l.GoldenWordIndexes = {0}; }, " should have a word but has none"},
    };
    for (const auto& [spoil, message] : breaches) {
        Level level = SoundLevel();
        spoil(level);
        // The message carries the number passed in, 3, and not the level's own index. ElementsAre
        // also fails if a second message appears.
        EXPECT_THAT(CheckLevel(level, 3, false), ElementsAre("Level 3" + message));
    }
}

TEST(LevelDesignChecker, AsksNoSpecialWordsOfADailyPuzzle) {
    LevelConfigData level = SoundLevel();
    // The level has no golden, hidden or riddle words, and with the last argument true it passes
    // at these indexes.
    for (int index : {18, 193, 198}) {
        level.Index = index;
        EXPECT_THAT(CheckLevel(level, 1, true), IsEmpty());
    }
}

}  // namespace
}  // namespace tessary::levels
