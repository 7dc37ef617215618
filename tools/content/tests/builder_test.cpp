/*
 * Runs the content builder on small inputs made up in the tests. Word tests go through ReadWords,
 * which writes the source files into a temporary folder and reads them back as WordSources; some
 * then hand the result to GridGenerator or BuildCatalogue. The other tests give TextTable,
 * CopyDataFiles and Cached their input directly. Faults are checked by their message, with file
 * and line number where an author would look for them.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "build_cache.h"
#include "data_files.h"
#include "grid_generator.h"
#include "level_builder.h"
#include "levels/design/level_design_checker.h"
#include "platform/text/csv.h"
#include "platform/text/strings.h"
#include "text_table.h"

namespace tessary::content {
namespace {

using namespace testing;

// Has to match the codes and order of Languages, because TextTable refuses a file whose first row
// differs.
const std::string header = "Key,en_US,fr_FR,de_DE,it_IT,es_ES,pt_BR,nl_NL,da_DK\n";

class Builder : public Test {
protected:
    // The tests of one process share the folder, so what one leaves behind, such as a
    // harmless.txt, must be gone before the next one reads its words.
    void TearDown() override { fs::remove_all(folder); }

    WordSources ReadWords(const std::string& themes, const std::string& offensive = "DARN",
                          const std::string& harmless = "", const std::string& riddles = "APPLE BEACH") const {
        WriteFile(folder / "themes.txt", themes);
        WriteFile(folder / "riddles.txt", riddles);
        WriteFile(folder / "offensive.txt", offensive);
        // The reader treats this file as optional, so an empty list writes none. A file from an
        // earlier call in the same test stays, which is why the cases without harmless words come
        // first.
        if (!harmless.empty()) WriteFile(folder / "harmless.txt", harmless);
        return WordSources::Read(folder, FindLanguage("en_US"));
    }

    // Enough made-up words for 500 levels in which no word comes back within 30 levels.
    WordSources ReadManyWords() const {
        // The fixed seed gives the same words on each run, which the hash in
        // DealsTheSameGridsOnEveryMachine relies on. Lengths start at 3, the shortest word that
        // the reader takes.
        SeededRandom random(7);
        std::string themes = "[Made up]\n";
        for (int theme = 0; theme < 60; ++theme) {
            themes += "Theme " + std::to_string(theme) + ":";
            for (int word = 0; word < 20; ++word) {
                themes += ' ';
                for (int length = random.Range(3, 9); length > 0; --length) themes += char('A' + random.Range(0, 26));
            }
            themes += '\n';
        }
        return ReadWords(themes, "DARN", "", "APPLE BEACH CHAIR DREAM EAGLE FLAME");
    }

    const fs::path folder = fs::path(TempDir()) / ("letterfield-content-" + std::to_string(getpid()));
};

TEST_F(Builder, FoldsAccentsButKeepsALanguagesOwnLetters) {
    // An accent goes where the language does not count the result as a letter of its own: É
    // becomes E in French, but Ö stays in German. Folding can lengthen a word, as ß becomes SS.
    // The apostrophe in cat's makes the whole word fail instead of being dropped.
    const std::tuple<const char*, std::u16string, std::optional<std::u16string>> cases[] = {
        {"fr_FR", u"cœur", u"COEUR"},        {"fr_FR", u"Éléphant", u"ELEPHANT"}, {"de_DE", u"Größe", u"GRÖSSE"},
        {"es_ES", u"pingüiño", u"PINGUIÑO"}, {"da_DK", u"blåbær", u"BLÅBÆR"},     {"pt_BR", u"maçã", u"MACA"},
        {"en_US", u"cat's", std::nullopt}};
    for (const auto& [code, written, folded] : cases) EXPECT_EQ(FindLanguage(code).Fold(written), folded) << code;
}

TEST_F(Builder, PointsAtTheLineOfABadTheme) {
    // Exactly eight words, the fewest a theme may have, so that a case which adds a ninth fails
    // for that word and not for the count.
    const std::string pets = "Pets: CAT DOG FISH BIRD MOUSE PONY FROG HEN";
    const std::pair<std::string, std::string> cases[] = {
        {pets, "themes.txt:1: error: a theme needs a [Group]"},
        {"[Home]\n# note\n" + pets + " OX", "themes.txt:3: error: OX has fewer than 3"},
        {"[Home]\n" + pets + " HIPPOPOTAMUS", "themes.txt:2: error: HIPPOPOTAMUS has more than 10"},
        {"[Home]\n" + pets + " T-REX", "themes.txt:2: error: T-REX holds"},
        {"[Home]\n" + pets + " DARN", "themes.txt:2: error: DARN is in offensive.txt"},
        {"[Home]\n" + pets + "\n" + pets, "themes.txt:3: error: there is already a theme"},
        {"[Home]\nPets: CAT DOG", "themes.txt:2: error: a theme needs 8 words"}};
    for (const auto& [themes, message] : cases) {
        EXPECT_THAT([&] { ReadWords(themes); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
    const std::pair<std::string, std::string> harmless[] = {{"CALCUL\nDOG", "harmless.txt:2: error: DOG hides no word"},
                                                            {"CUL", "harmless.txt:1: error: CUL is in offensive.txt"}};
    for (const auto& [words, message] : harmless) {
        EXPECT_THAT([&] { ReadWords("[Home]\n" + pets, "CUL", words); },
                    ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

// A harmless word may show an offensive one inside itself, and nowhere else: not backwards in another word, not
// in the filler, not across the two.
TEST_F(Builder, ShowsAnOffensiveWordOnlyInsideAHarmlessOne) {
    // Four of the ten words hide CUL: CALCUL and SCULPT forwards, LUCIOLE and LUCK backwards as
    // LUC. CALCUL alone is declared harmless.
    const WordSources sources = ReadWords(
        "[School]\nMaths: CALCUL LUCIOLE SCULPT CLUB LUCK CLOCK CALL CUBE CLUE LOCAL\n", "CUL", "# a sum\nCALCUL");
    EXPECT_THAT(sources.OffensiveIn(u"LUCIOLE"), ElementsAre(u"CUL"));
    EXPECT_THAT(sources.OffensiveIn(u"CALCUL"), IsEmpty());
    EXPECT_EQ(sources.CostReport("en_US"),
              "en_US: what offensive.txt costs the themes and Riddles, and what harmless.txt lets in\n"
              "  CUL          keeps out LUCIOLE LUCK SCULPT; lets in CALCUL\n");

    const GridGenerator generator(sources);
    const GridShape shape{6, 6, 5, {levels::EightDirections.begin(), levels::EightDirections.end()}};
    int withCalcul = 0;
    // Where words and filler land depends on the seed, so one grid would prove little; forty are
    // tried.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SeededRandom random(seed);
        const auto level = generator.Generate(sources.Themes.front(), shape, random);
        ASSERT_TRUE(level) << seed;
        const auto calcul = std::ranges::find(level->Words, u"CALCUL", &levels::LevelWord::Word);
        EXPECT_THAT(level->Words,
                    Each(Field(&levels::LevelWord::Word, AllOf(Ne(u"LUCIOLE"), Ne(u"LUCK"), Ne(u"SCULPT")))));
        // Every place where CUL can be read must have its three letters on cells of CALCUL. A
        // reading that takes two letters there and one from the filler fails, and so does one in a
        // grid without CALCUL, where the end check also keeps calcul from being dereferenced.
        for (const levels::LevelWord& reading : levels::FindReadings(*level, u"CUL")) {
            const auto inCalcul = [&](int k) {
                return calcul != level->Words.end() && std::ranges::any_of(std::views::iota(0, 6), [&](int i) {
                           return calcul->CellOf(i) == reading.CellOf(k);
                       });
            };
            EXPECT_TRUE(inCalcul(0) && inCalcul(1) && inCalcul(2))
                << "seed " << seed << ": " << ToUtf8(level->LettersInLine);
        }
        withCalcul += calcul != level->Words.end();
    }
    // Without this the test would also pass if the generator left CALCUL out of every grid.
    EXPECT_GT(withCalcul, 10);
}

// If this fails, the generator deals other grids from the same words, and an update will cost every player the
// level in progress. Change the number only if that is worth it.
TEST_F(Builder, DealsTheSameGridsOnEveryMachine) {
    // The number also moves when ReadManyWords or the format of Serialize changes, even if the
    // generator is untouched.
    EXPECT_EQ(Hash(BuildCatalogue(ReadManyWords(), "seed").Serialize()), 2410226127957563109ULL);
}

TEST_F(Builder, RefusesWordsThatCannotRestLongEnough) {
    // Two themes of 16 and 15 words satisfy the reader, so the failure comes later, from
    // BuildCatalogue, once too many words are still resting at level 6.
    const WordSources sources = ReadWords(
        "[Nature]\n"
        "Forest: TREE MOSS FERN TRAIL PINE OWL DEER LEAF ROOT ACORN BRANCH CANOPY TIMBER GROVE LOG STUMP\n"
        "Weather: RAIN SNOW WIND FOG HAIL SLEET CLOUD STORM SUNNY BREEZE THUNDER DRIZZLE FROST MIST GUST\n");
    EXPECT_THAT([&] { BuildCatalogue(sources, "seed"); },
                ThrowsMessage<ContentError>(HasSubstr("words that are not resting for the 5 by 6 grid of level 6")));
}

TEST_F(Builder, GathersTextsIntoOneTable) {
    TextTable table;
    // The English cell holds a comma, doubled quotes and a line break, which must survive the trip
    // through ToCsv. French swaps the arguments and formats one as {1:00}, which is no fault since
    // both texts use 0 and 1.
    table.Add("a.csv",
              header + "# note\nWin,\"Well, \"\"{0}\"\"\n{1}\",{1:00} {0},{0}{1},{0}{1},{0}{1},{0}{1},{0}{1},{0}{1}\n");
    table.Add("b.csv", header + "Go,a,b,c,d,e,f,g,h");
    EXPECT_THAT(table.Errors(), IsEmpty());
    const auto rows = ParseCsv(table.ToCsv());
    // The header and two texts; the note is gone. Rows come out by key, so Win is the last
    // although its file was added first.
    ASSERT_THAT(rows, ElementsAre(SizeIs(9), SizeIs(9), SizeIs(9)));
    EXPECT_EQ(rows[2][1], "Well, \"{0}\"\n{1}");
}

TEST_F(Builder, ListsEveryFaultOfTheTexts) {
    TextTable table;
    table.Add("a.csv",
              header + "Go,\"two\nlines\",b,c,d,e,f,g,h\nShort,a,b,c,d,e,f,g\nCount,{0},{0},{1},{0},{0},{0},{0},{0}\n");
    table.Add("b.csv", header + "\nGo,a,b,c,d,e,f,g,h\nLong,a, with a comma,b,c,d,e,f,g,h\n");
    table.Add("c.csv", "Key,en_US\n");
    EXPECT_THAT(table.Errors(), ElementsAre("a.csv:4: error: \"Short\" has no text in da_DK",
                                            "a.csv:5: error: \"Count\" has other placeholders in de_DE than in en_US",
                                            "b.csv:3: error: \"Go\" is already defined at a.csv:2",
                                            StartsWith("b.csv:4: error: \"Long\" has too many cells"),
                                            StartsWith("c.csv:1: error: the header must be")));
}

TEST_F(Builder, CopiesDataOnlyWhenItParses) {
    WriteFile(folder / "in/quiz/a.json", "{}");
    WriteFile(folder / "out/stale.json", "{}");
    CopyDataFiles(folder / "in", folder / "out");
    EXPECT_TRUE(fs::exists(folder / "out/quiz/a.json"));
    EXPECT_FALSE(fs::exists(folder / "out/stale.json"));

    WriteFile(folder / "in/quiz/a.json", "{\n\"a\": 1,\n}");
    EXPECT_THAT([&] { CopyDataFiles(folder / "in", folder / "out"); },
                ThrowsMessage<ContentError>(HasSubstr("a.json:3:")));
    EXPECT_EQ(ReadFile(folder / "out/quiz/a.json"), "{}");
}

TEST_F(Builder, CachesByInputs) {
    // Puts the cache into the test's folder, so it starts empty and goes away in TearDown.
    setenv("XDG_CACHE_HOME", folder.c_str(), 1);
    int made = 0;
    const auto make = [&] { return std::to_string(++made); };
    EXPECT_EQ(Cached("count", {"a", "b"}, make), "1");
    // Joined together, these inputs equal the ones above. A new value shows that the cache keeps
    // the borders between inputs.
    EXPECT_EQ(Cached("count", {"ab", ""}, make), "2");
    // A 3 here would mean that make ran again instead of the stored value being used.
    EXPECT_EQ(Cached("count", {"a", "b"}, make), "1");
}

}  // namespace
}  // namespace tessary::content
