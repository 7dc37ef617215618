#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/optional.h"
#include "levels/catalogue/level_configuration.h"
#include "platform/reactive/subject.h"

namespace tessary {
class Container;
}

namespace tessary::levels {

class ICategoryConfiguration;
using CategoryPtr = std::shared_ptr<const ICategoryConfiguration>;

class ICategoryConfiguration {
public:
    virtual ~ICategoryConfiguration() = default;

    /// From 1.
    virtual int Index() const = 0;
    virtual const std::string& Id() const = 0;
    virtual int SoftCurrencyCost() const = 0;
    virtual const std::vector<LevelPtr>& Levels() const = 0;
    /// The categories form a ring, for as long as their catalogue lives.
    virtual CategoryPtr PreviousCategory() const = 0;
    virtual CategoryPtr NextCategory() const = 0;

    CategoryConfigurationData CategoryConfigData() const { return {}; }
    std::string LocalizationKeyName() const { return "Category_" + Id() + "_Name"; }
    bool Equals(const CategoryPtr& other) const { return other && other->Id() == Id(); }
};

/// The classic levels of one language. Past the last one it goes on with virtual levels.
class IGameConfiguration {
public:
    virtual ~IGameConfiguration() = default;

    virtual const std::string& Language() const = 0;
    virtual const std::string& Version() const = 0;
    virtual bool ContainsCategory(const std::string& categoryId) const = 0;
    virtual Optional<LevelPtr> TryGetNextLevel(int currentLevelIndex) const = 0;
    /// Level 1 for an index that it cannot serve.
    virtual LevelPtr GetLevelConfiguration(int levelIndex) const = 0;
    /// Throws std::out_of_range for an unknown id.
    virtual CategoryPtr GetCategoryConfiguration(const std::string& categoryId) const = 0;
    virtual const std::vector<CategoryPtr>& CategoryConfigurations() const = 0;
};

/// The daily puzzles of one language. Past its last day the calendar replays itself.
class IDailyGameConfiguration {
public:
    virtual ~IDailyGameConfiguration() = default;

    virtual const std::string& Language() const = 0;
    virtual const std::string& Version() const = 0;
    /// Every puzzle, each id once, in the order of the asset.
    virtual const std::vector<LevelPtr>& LevelsById() const = 0;
    /// Throws std::out_of_range for a day before the calendar's end that has no such puzzle.
    virtual LevelPtr GetDailyPuzzleForDate(DateTime date, int index) const = 0;
};

using GameConfigurationPtr = std::shared_ptr<const IGameConfiguration>;
using DailyGameConfigurationPtr = std::shared_ptr<const IDailyGameConfiguration>;

/// Bound as `IReadOnlyReactiveProperty<CurrentGameConfiguration>`. Both are null until both are loaded.
struct CurrentGameConfiguration {
    GameConfigurationPtr Configuration;
    DailyGameConfigurationPtr DailyGameConfiguration;

    bool operator==(const CurrentGameConfiguration&) const = default;
};

/// Each loaded catalogue, never null; a late subscriber gets the current one.
struct IGameConfigurationStream : IObservable<GameConfigurationPtr> {};
/// These two have no value until their start-up step, and read as null until then.
using IGameConfigurationReactiveProperty = IReadOnlyReactiveProperty<GameConfigurationPtr>;
using IDailyLevelReactiveProperty = IReadOnlyReactiveProperty<DailyGameConfigurationPtr>;

struct VirtualLevelInfo {
    std::string VirtualIdPostFix;
    int VirtualIndex = 0;
    int OriginalIndex = 0;
    bool IsVirtual = false;
};

class IVirtualLevelGenerationService {
public:
    virtual ~IVirtualLevelGenerationService() = default;
    virtual std::optional<VirtualLevelInfo> GetVirtualLevelInfo(int wantedIndex, int realLevelsCount) const = 0;
};

struct VirtualLevelConfigurationInitializedInfo {};

/// Also binds the virtual levels and the level and category services.
struct GameConfigurationInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::levels
