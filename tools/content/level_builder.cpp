#include "level_builder.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <numeric>
#include <ranges>
#include <set>

#include <fmt/core.h>

#include "build_cache.h"
#include "grid_generator.h"
#include "levels/design/level_design_checker.h"
#include "platform/text/strings.h"

namespace tessary::content {
namespace {

using levels::LevelConfigData;

constexpr int levelCount = 500;
constexpr int levelsPerCategory = 50;
constexpr std::chrono::sys_days firstDay = std::chrono::year{2026} / 1 / 1;
constexpr std::chrono::sys_days lastDay = std::chrono::year{2030} / 12 / 31;
constexpr std::size_t keyboardSize = 14;
constexpr std::size_t hiddenWordsPerLevel = 2;
constexpr int reshuffleDepth = 20;
// A word that a level asks rests for this many levels, so that a player does not meet it again soon.
constexpr int restingLevels = 30;
// The game's default for the first level that it replays after the last; the rest runs on into the replay.
constexpr int replayedFrom = 200;
constexpr int replayLength = levelCount - replayedFrom + 1;

constexpr Vector2Int right{1, 0}, left{-1, 0}, down{0, 1}, up{0, -1};
constexpr Vector2Int downRight{1, 1}, upRight{1, -1}, downLeft{-1, 1}, upLeft{-1, -1};
constexpr std::array easiestFirst{right, down, downRight, left, upRight, up, downLeft, upLeft};

struct Stage {
    int fromLevel, width, height, words, directions;

    GridShape Shape() const {
        return {width, height, words, {easiestFirst.begin(), easiestFirst.begin() + directions}};
    }
};

constexpr Stage stages[] = {
    {2, 5, 5, 4, 3},    {4, 5, 6, 5, 4},     {8, 6, 6, 5, 4},     {12, 6, 7, 6, 4},  {18, 7, 7, 6, 5},
    {25, 7, 8, 7, 6},   {45, 7, 8, 8, 7},    {70, 8, 8, 8, 8},    {100, 8, 9, 9, 8}, {150, 8, 9, 10, 8},
    {200, 9, 9, 10, 8}, {260, 9, 10, 11, 8}, {350, 9, 10, 12, 8},
};
// Daily puzzles open early in the game, so the first of a day is the gentler one.
constexpr Stage dailyStages[] = {{0, 7, 8, 7, 6}, {0, 8, 9, 9, 8}};

GridShape ShapeOfLevel(int index) {
    if (index == 1) return {5, 5, 4, {right, left, down, downRight}, true};
    return std::prev(std::ranges::upper_bound(stages, index, {}, &Stage::fromLevel))->Shape();
}

// Deals themes like cards, so that each is seen about as often and none comes back soon.
class ThemeDealer {
public:
    ThemeDealer(const WordSources& sources, const GridGenerator& generator, std::string seed)
        : sources(sources), generator(generator), seed(std::move(seed)) {
        for (const Theme& theme : sources.Themes) deck.push_back(&theme);
    }

    void Shuffle() { SeededRandom(Hash(seed)).Shuffle(deck); }

    LevelConfigData Deal(const std::string& id, const GridShape& shape, const std::set<std::u16string>& resting = {}) {
        SeededRandom random(Hash(seed + id));
        // A change of group is nice to have; a theme that fits is a must.
        for (bool sameGroupAllowed : {false, true}) {
            for (auto card = deck.begin(); card != deck.end(); ++card) {
                const Theme* theme = *card;
                if (previous && (theme == previous || (theme->Group == previous->Group && !sameGroupAllowed))) continue;
                auto level = generator.Generate(*theme, shape, random, resting);
                if (!level) continue;
                level->Theme = theme->Group;
                level->SubTheme = theme->Title;
                deck.erase(card);
                PutBack(theme, random);
                return std::move(*level);
            }
        }
        throw ContentError(sources.Folder / "themes.txt", 1,
                           fmt::format("no theme has {} words that are not resting for the {} by {} grid of level {}",
                                       shape.WordCount, shape.Width, shape.Height, id));
    }

private:
    // Near the bottom but not always last, or the themes would come round in the same order.
    void PutBack(const Theme* theme, SeededRandom& random) {
        const int fromBottom = random.Range(0, std::min(reshuffleDepth, static_cast<int>(deck.size()) / 2) + 1);
        deck.insert(deck.end() - fromBottom, theme);
        previous = theme;
    }

    const WordSources& sources;
    const GridGenerator& generator;
    std::string seed;
    std::vector<const Theme*> deck;
    const Theme* previous = nullptr;
};

// Found words uncover their letters in the hidden ones, so hide those that have most in common with the rest.
// Word 0 stays plain here and below: it is the one kept for missions.
void HideWords(LevelConfigData& level) {
    std::vector<int> indexes(level.Words.size() - 1);
    std::iota(indexes.begin(), indexes.end(), 1);
    std::ranges::sort(indexes, std::greater{}, [&](int index) {
        const std::u16string& word = level.Words[index].Word;
        const auto isShared = [&](char16_t letter) {
            return std::ranges::count_if(level.Words, [&](const auto& any) { return any.Word.contains(letter); }) > 2;
        };
        return std::pair(std::ranges::count_if(word, isShared) * 100 / std::ssize(word), index);
    });
    level.HiddenWordIndexes.assign(indexes.begin(), indexes.begin() + hiddenWordsPerLevel);
    std::ranges::sort(level.HiddenWordIndexes);
}

// The decoys are common letters, so that the player can form guesses with them.
void AddRiddle(LevelConfigData& level, const std::u16string& answer, const GridGenerator& generator,
               SeededRandom& random) {
    level.RiddleWord = answer;
    std::u16string& keys = level.RiddleKeyboardLetters;
    const auto addKey = [&](char16_t letter) {
        if (keys.size() < keyboardSize && !keys.contains(letter)) keys += letter;
    };
    std::ranges::for_each(answer + generator.CommonestLetters(keyboardSize / 2), addKey);
    for (int draw = 0; draw < 500; ++draw) addKey(generator.RandomLetter(random));
    std::ranges::sort(keys);
}

levels::EncodedLevel EncodeChecked(const LevelConfigData& level, bool isDaily, const WordSources& sources) {
    const auto breaches = levels::CheckLevel(level, level.Index, isDaily);
    if (!breaches.empty()) throw ContentError(sources.Folder / "themes.txt", 1, breaches.front());
    return levels::EncodedLevel::Encode(level);
}

// Whether a player who has just played `earlier` can meet `later` within the rest, counting the replay.
bool AreNear(int earlier, int later) {
    return later - earlier <= restingLevels ||
           (earlier >= replayedFrom && earlier + replayLength - later <= restingLevels);
}

// Each word that comes back within its rest, in the order that a player meets the levels.
std::vector<std::string> FindEarlyRepeats(const std::vector<const LevelConfigData*>& order) {
    std::vector<std::string> repeats;
    std::map<std::u16string, int> lastAsked;
    for (int position = 0; position < std::ssize(order); ++position) {
        const LevelConfigData& level = *order[position];
        std::vector<std::u16string> asked{level.RiddleWord};
        for (const levels::LevelWord& word : level.Words) asked.push_back(word.Word);
        for (const std::u16string& word : asked) {
            if (word.empty()) continue;
            const auto [last, isNew] = lastAsked.try_emplace(word, position);
            if (!isNew && position - last->second <= restingLevels) {
                repeats.push_back(fmt::format("{} level {} asks {} again {} levels after it was asked", level.Batch,
                                              level.Index, ToUtf8(word), position - last->second));
            }
            last->second = position;
        }
    }
    return repeats;
}

void CheckRests(const std::vector<const LevelConfigData*>& order, const WordSources& sources) {
    const auto repeats = FindEarlyRepeats(order);
    if (!repeats.empty()) throw ContentError(sources.Folder / "themes.txt", 1, repeats.front());
}

std::string VersionOf(const WordSources& sources) {
    return fmt::format("{:016x}", Hash(sources.Text));
}

}  // namespace

levels::GameConfigurationAsset BuildCatalogue(const WordSources& sources, std::string_view seed) {
    const GridGenerator generator(sources);
    ThemeDealer dealer(sources, generator, fmt::format("{} levels ", seed));
    std::vector<std::u16string> answers = sources.Riddles;
    std::erase_if(answers, [&](const std::u16string& word) { return !sources.OffensiveIn(word).empty(); });
    SeededRandom(Hash(seed)).Shuffle(answers);
    std::size_t riddleCount = 0;

    std::vector<LevelConfigData> built;
    std::vector<std::set<std::u16string>> asked(levelCount + 1);
    for (int index = 1; index <= levelCount; ++index) {
        const std::string id = std::to_string(index);
        // The tutorial takes the first theme of the file that fits.
        if (index == 2) dealer.Shuffle();
        std::set<std::u16string> resting;
        for (int earlier = 1; earlier < index; ++earlier) {
            if (AreNear(earlier, index)) resting.insert(asked[earlier].begin(), asked[earlier].end());
        }
        LevelConfigData level = dealer.Deal(id, ShapeOfLevel(index), resting);
        level.Batch = "classic";
        level.Index = index;

        SeededRandom random(Hash(fmt::format("{} extras {}", seed, id)));
        if (levels::LevelShouldHaveGoldenWord(index, false)) {
            level.GoldenWordIndexes = {random.Range(1, level.NbWords())};
        }
        if (levels::LevelShouldHaveHiddenWords(index, false)) HideWords(level);
        for (const levels::LevelWord& word : level.Words) resting.insert(word.Word);
        if (levels::LevelShouldHaveRiddle(index, false)) {
            std::size_t skipped = 0;
            for (; skipped < answers.size() && resting.contains(answers[riddleCount % answers.size()]); ++skipped) {
                ++riddleCount;
            }
            if (skipped == answers.size()) {
                throw ContentError(sources.Folder / "riddles.txt", 1,
                                   fmt::format("every Riddle answer is resting or offensive at level {}", index));
            }
            AddRiddle(level, answers[riddleCount++ % answers.size()], generator, random);
        }
        for (const levels::LevelWord& word : level.Words) asked[index].insert(word.Word);
        if (!level.RiddleWord.empty()) asked[index].insert(level.RiddleWord);
        built.push_back(level);
    }

    // One replay is enough: the next ones repeat it.
    std::vector<const LevelConfigData*> order;
    for (const LevelConfigData& level : built) order.push_back(&level);
    for (int index = replayedFrom; index <= levelCount; ++index) order.push_back(&built[index - 1]);
    CheckRests(order, sources);

    levels::GameConfigurationAsset catalogue{VersionOf(sources)};
    for (const LevelConfigData& level : built) {
        const std::string id = std::to_string(level.Index);
        const std::string categoryId = std::to_string((level.Index - 1) / levelsPerCategory + 1);
        if (level.Index % levelsPerCategory == 1) catalogue.CategoryConfigurations.push_back({categoryId});
        catalogue.LevelConfigurations.push_back(
            {id, categoryId, false, level.Index - 1, EncodeChecked(level, false, sources)});
    }
    return catalogue;
}

levels::DailyGameConfigurationAsset BuildCalendar(const WordSources& sources, std::string_view seed) {
    const GridGenerator generator(sources);
    ThemeDealer dealer(sources, generator, fmt::format("{} daily ", seed));
    dealer.Shuffle();

    // Puzzles are met day after day, so a word rests for the next 30 of them.
    std::vector<LevelConfigData> built;
    levels::DailyGameConfigurationAsset calendar{VersionOf(sources)};
    for (auto day = firstDay; day <= lastDay; ++day) {
        const std::chrono::year_month_day parts(day);
        const std::string date =
            fmt::format("{}-{:02}-{:02}", int{parts.year()}, unsigned{parts.month()}, unsigned{parts.day()});
        for (int dailyIndex = 0; dailyIndex < std::ssize(dailyStages); ++dailyIndex) {
            std::string id = date + std::to_string(dailyIndex);
            std::erase(id, '-');
            std::set<std::u16string> resting;
            for (const LevelConfigData& earlier : built | std::views::reverse | std::views::take(restingLevels)) {
                for (const levels::LevelWord& word : earlier.Words) resting.insert(word.Word);
            }
            LevelConfigData level = dealer.Deal(id, dailyStages[dailyIndex].Shape(), resting);
            level.Batch = "daily";
            level.Index = static_cast<int>(calendar.LevelConfigurations.size()) + 1;
            calendar.LevelConfigurations.push_back({id, date, dailyIndex, EncodeChecked(level, true, sources)});
            built.push_back(std::move(level));
        }
    }
    std::vector<const LevelConfigData*> order;
    for (const LevelConfigData& level : built) order.push_back(&level);
    CheckRests(order, sources);
    return calendar;
}

}  // namespace tessary::content
