/*
 * Declares the two catalogues that are built once from an asset and only read afterwards. Each
 * owns its levels and hands them out as shared pointers, so a level can outlive its catalogue.
 * Replacing content means building a new object.
 */
#pragma once

#include <map>
#include <set>

#include "levels/catalogue/game_configuration.h"

namespace tessary::levels {

class GameConfiguration final : public IGameConfiguration {
public:
    /// Throws when the asset has no level, repeats a level id or names a category that it lacks.
    GameConfiguration(GameConfigurationAsset asset, std::string lang, DateTime today,
                      const IVirtualLevelGenerationService& virtualLevels);

    const std::string& Language() const override { return language; }
    const std::string& Version() const override { return version; }
    bool ContainsCategory(const std::string& categoryId) const override;
    Optional<LevelPtr> TryGetNextLevel(int currentLevelIndex) const override;
    LevelPtr GetLevelConfiguration(int levelIndex) const override;
    CategoryPtr GetCategoryConfiguration(const std::string& categoryId) const override;
    const std::vector<CategoryPtr>& CategoryConfigurations() const override { return categories; }

    // Knows authored ids only; the ids that FindLevel composes for virtual levels are not added to
    // the set.
    bool ContainsLevel(const std::string& levelId) const { return levelIds.contains(levelId); }

private:
    LevelPtr FindLevel(int levelIndex) const;
    CategoryPtr FindCategory(const std::string& categoryId) const;

    std::string language;
    std::string version;
    // Held by concrete type, because FindLevel needs Record() to derive virtual levels.
    std::vector<std::shared_ptr<const LevelConfiguration>> levels;
    std::set<std::string> levelIds;
    // These pointers keep the categories alive; the links between neighbours do not.
    std::vector<CategoryPtr> categories;
    // Not owned: the service must outlive the catalogue, since FindLevel calls it for each index
    // past the last level.
    const IVirtualLevelGenerationService& virtualLevels;
};

class DailyGameConfiguration final : public IDailyGameConfiguration {
public:
    /// Throws when the asset has no puzzle, repeats an id or holds a malformed date.
    DailyGameConfiguration(DailyGameConfigurationAsset asset, std::string lang);

    const std::string& Language() const override { return language; }
    const std::string& Version() const override { return version; }
    const std::vector<LevelPtr>& LevelsById() const override { return puzzles; }
    LevelPtr GetDailyPuzzleForDate(DateTime date, int index) const override;

private:
    std::string language;
    std::string version;
    std::vector<LevelPtr> puzzles;
    // Shares its puzzles with the list above, sorted by date; one date may hold several, told
    // apart by their daily index.
    std::multimap<DateTime, LevelPtr> puzzlesByDate;
};

}  // namespace tessary::levels
