/*
 * Builds the classic catalogue and the daily calendar from their parsed assets, and answers
 * lookups in them. The constructors do all the validation and throw on bad content, so the lookups
 * can rely on non-empty lists and unique level ids. Classic levels are found by position, and
 * indexes past the end are served by copies of authored levels. Daily puzzles are found by date
 * and index, and dates past the end by dated copies of earlier puzzles.
 */
#include "levels/catalogue/internal/catalogue.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

namespace tessary::levels {
namespace {

// Stays mutable only while GameConfiguration's constructor links the ring and adds the levels;
// afterwards it is reached through pointers to const.
struct CategoryConfiguration final : ICategoryConfiguration {
    CategoryConfiguration(int index, CategoryConfigurationSerializable record)
        : index(index), record(std::move(record)) {}

    int Index() const override { return index; }
    const std::string& Id() const override { return record.CategoryId; }
    int SoftCurrencyCost() const override { return record.SoftCurrencyCost; }
    const std::vector<LevelPtr>& Levels() const override { return levels; }
    CategoryPtr PreviousCategory() const override { return previous.lock(); }
    CategoryPtr NextCategory() const override { return next.lock(); }

    int index;
    CategoryConfigurationSerializable record;
    std::vector<LevelPtr> levels;
    // Weak links, because shared ones would make the ring own itself and never be freed. They lock
    // to null once the neighbour is gone.
    std::weak_ptr<const ICategoryConfiguration> previous;
    std::weak_ptr<const ICategoryConfiguration> next;
};

// Numbers the categories from 1 in record order, so that Index() - 1 is the position in the
// returned ring.
std::vector<std::shared_ptr<CategoryConfiguration>> MakeRing(std::vector<CategoryConfigurationSerializable> records) {
    std::vector<std::shared_ptr<CategoryConfiguration>> ring;
    for (auto& record : records) {
        ring.push_back(std::make_shared<CategoryConfiguration>(static_cast<int>(ring.size()) + 1, std::move(record)));
    }
    for (std::size_t i = 0; i < ring.size(); ++i) {
        // The modulo closes the ring: of three categories, the one at i = 2 gets (2 + 1) % 3 = 0
        // as its next. A single category becomes its own neighbour on both sides.
        const auto& next = ring[(i + 1) % ring.size()];
        ring[i]->next = next;
        next->previous = ring[i];
    }
    return ring;
}

void ClaimId(std::set<std::string>& ids, const std::string& id) {
    if (!ids.insert(id).second) throw std::invalid_argument(fmt::format("two levels have the id \"{}\"", id));
}

std::out_of_range UnknownCategory(const std::string& id) {
    return std::out_of_range(fmt::format("there is no category \"{}\"", id));
}

}  // namespace

GameConfiguration::GameConfiguration(GameConfigurationAsset asset, std::string lang, DateTime today,
                                     const IVirtualLevelGenerationService& virtualLevels)
    : language(std::move(lang)), version(std::move(asset.Version)), virtualLevels(virtualLevels) {
    // GetLevelConfiguration falls back to levels.front(), which needs at least one level.
    if (asset.LevelConfigurations.empty()) throw std::invalid_argument("there are no levels");
    const auto ring = MakeRing(std::move(asset.CategoryConfigurations));
    for (const auto& category : ring) {
        // A repeated category id keeps its first place in the list but takes the later record, so
        // each id is listed once.
        const auto earlier = std::ranges::find(categories, category->Id(), &ICategoryConfiguration::Id);
        (earlier == categories.end() ? categories.emplace_back() : *earlier) = category;
    }

    for (auto& [id, categoryId, requireAdDisplay, requiredCompletedLevels, payload] : asset.LevelConfigurations) {
        ClaimId(levelIds, id);
        const CategoryPtr category = FindCategory(categoryId);
        if (!category) throw UnknownCategory(categoryId);
        // The position in the asset decides the index: the first level gets 1, which FindLevel
        // maps back to levels[0].
        levels.push_back(LevelConfiguration::Create({.ClassicLevelIndex = static_cast<int>(levels.size()) + 1,
                                                     .Id = id,
                                                     .CategoryId = categoryId,
                                                     .Date = today,
                                                     .Payload = std::move(payload),
                                                     .RequireAdDisplay = requireAdDisplay,
                                                     .RequiredCompletedLevels = requiredCompletedLevels}));
        // The category is reached through the ring because FindCategory returns a pointer to
        // const, which cannot take new levels.
        ring[category->Index() - 1]->levels.push_back(levels.back());
    }
}

// Returns null when neither an authored nor a virtual level fits; the callers turn that into an
// empty optional or the first level.
LevelPtr GameConfiguration::FindLevel(int levelIndex) const {
    const auto isAuthored = [&](int index) { return index >= 1 && index <= std::ssize(levels); };
    if (levelIndex < 1) return nullptr;
    if (isAuthored(levelIndex)) return levels[levelIndex - 1];

    const auto info = virtualLevels.GetVirtualLevelInfo(levelIndex, static_cast<int>(levels.size()));
    // The original index comes from the service, so it is checked before it is used to index the
    // levels.
    if (!info || !isAuthored(info->OriginalIndex)) return nullptr;
    // Works on a copy of the record, which leaves the authored level untouched. With 100 levels, a
    // request for 101 that the service maps to original 40 yields the content of level 40 under
    // the virtual index and an id with the postfix.
    LevelRecord record = levels[info->OriginalIndex - 1]->Record();
    record.ClassicLevelIndex = info->VirtualIndex;
    record.Id += info->VirtualIdPostFix;
    record.IsVirtual = info->IsVirtual;
    return LevelConfiguration::Create(std::move(record));
}

Optional<LevelPtr> GameConfiguration::TryGetNextLevel(int currentLevelIndex) const {
    // Passing 0 asks for the first level.
    return Optionals::OfNullable(FindLevel(currentLevelIndex + 1));
}

LevelPtr GameConfiguration::GetLevelConfiguration(int levelIndex) const {
    const LevelPtr level = FindLevel(levelIndex);
    return level ? level : levels.front();
}

CategoryPtr GameConfiguration::FindCategory(const std::string& categoryId) const {
    const auto found = std::ranges::find(categories, categoryId, &ICategoryConfiguration::Id);
    return found == categories.end() ? nullptr : *found;
}

bool GameConfiguration::ContainsCategory(const std::string& categoryId) const {
    return FindCategory(categoryId) != nullptr;
}

CategoryPtr GameConfiguration::GetCategoryConfiguration(const std::string& categoryId) const {
    if (CategoryPtr category = FindCategory(categoryId)) return category;
    throw UnknownCategory(categoryId);
}

DailyGameConfiguration::DailyGameConfiguration(DailyGameConfigurationAsset asset, std::string lang)
    : language(std::move(lang)), version(std::move(asset.Version)) {
    // GetDailyPuzzleForDate reads the last entry and divides by the number of puzzles, so the
    // calendar must not be empty.
    if (asset.LevelConfigurations.empty()) throw std::invalid_argument("there are no puzzles");
    std::set<std::string> ids;
    for (auto& [id, dateText, dailyIndex, payload] : asset.LevelConfigurations) {
        ClaimId(ids, id);
        const auto date = DateTime::TryParseExact(dateText, "yyyy-MM-dd");
        if (!date) throw std::invalid_argument(fmt::format("\"{}\" is not a date", dateText));
        puzzles.push_back(LevelConfiguration::Create({.ClassicLevelIndex = static_cast<int>(puzzles.size()) + 1,
                                                      .Id = id,
                                                      .Type = LevelType::DailyPuzzle,
                                                      .Date = *date,
                                                      .DailyIndex = dailyIndex,
                                                      .Payload = std::move(payload)}));
        // The hint makes insertion cheap when the asset is sorted by date, and other orders still
        // work. Puzzles of the same date keep their asset order.
        puzzlesByDate.emplace_hint(puzzlesByDate.end(), *date, puzzles.back());
    }
}

LevelPtr DailyGameConfiguration::GetDailyPuzzleForDate(DateTime date, int index) const {
    // The time of day is dropped because the keys are plain dates.
    for (auto [puzzle, end] = puzzlesByDate.equal_range(date.Date()); puzzle != end; ++puzzle) {
        if (puzzle->second->DailyIndex() == index) return puzzle->second;
    }
    const DateTime lastDate = puzzlesByDate.rbegin()->first;
    // Past this check the difference in days cannot be negative, which keeps the modulo below a
    // valid offset.
    if (lastDate > date) throw std::out_of_range(fmt::format("Missing date {} in daily puzzle !", date.ToString()));

    // Steps through puzzles in date order, not through calendar days. With 30 puzzles, 5 days past
    // the last date gives offset 5, the sixth puzzle, and 30 days past it gives offset 0, the
    // first again.
    const auto replayed = std::next(puzzlesByDate.begin(), (date - lastDate).Days() % std::ssize(puzzlesByDate));
    return replayed->second->CopyWithNewDate(date, index);
}

}  // namespace tessary::levels
