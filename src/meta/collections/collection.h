#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/result.h"

// A collection is categories of items that the player fills with fragments. Both are addressed by position.
namespace tessary {
class Container;
}

namespace tessary::meta {

/// The id under which a collection's service and debug controller are bound.
enum class CollectionType { Avatar = 0, Image = 1 };

struct CollectionItemInfo {
    /// The progress of a complete item.
    static constexpr int Complete = -1;

    int Progress = 0;
    uint32_t Target = 0;

    bool IsCompleted() const { return Progress == Complete; }
    bool operator==(const CollectionItemInfo&) const = default;
};

struct CollectionCategoryInfo {
    std::string Identifier;
    /// Its position in the collection.
    int Index = 0;
    bool IsVisible = false;
    bool IsUnlocked = false;
    bool IsRewarded = false;
    std::vector<CollectionItemInfo> Items;

    bool IsOpen() const { return IsVisible && IsUnlocked; }
    bool IsCompleted() const;
    bool operator==(const CollectionCategoryInfo&) const = default;
};

struct CollectionInfo {
    std::vector<CollectionCategoryInfo> Categories;
};

struct CollectionIncrementCompletedItemException : std::logic_error {
    CollectionIncrementCompletedItemException() : std::logic_error("The item is already complete") {}
};

/// `Inject<ICollectionService>{CollectionType::Avatar}`. Empty until start-up has loaded it.
class ICollectionService {
public:
    virtual ~ICollectionService() = default;

    /// Merges the save with the configuration, and writes the result at once.
    virtual Result<Exception> Load(CollectionInfo config) = 0;
    /// The live state, good until the next load.
    virtual const CollectionInfo& GetCollection() const = 0;
    /// Adds one fragment, saves, and answers the item as it is now. A failed write keeps the fragment.
    virtual Result<CollectionItemInfo, Exception> IncrementItem(int categoryIndex, int itemIndex) = 0;

    const CollectionCategoryInfo& GetCategory(int categoryIndex) const {
        return GetCollection().Categories.at(categoryIndex);
    }
    CollectionItemInfo GetCategoryItem(int categoryIndex, int itemIndex) const {
        return GetCategory(categoryIndex).Items.at(itemIndex);
    }
};

/// For the debug panel, under the same id as the service. Each operation saves, and none reaches analytics.
class IDebugConsoleCollectionController {
public:
    virtual ~IDebugConsoleCollectionController() = default;

    virtual void ResetCollectionSave() = 0;
    virtual void ResetCollectionCategoryItemsDefault(int categoryIndex) = 0;
    virtual void SetCollectionCategoryComplete(int categoryIndex) = 0;
    virtual void SetCollectionCategoryVisibility(int categoryIndex, bool visibility) = 0;
    virtual void SetCollectionCategoryItemProgress(int categoryIndex, int itemIndex, int progress) = 0;
};

/// Both collections, their start-up step, the fragment draws and the two lists.
struct CollectionInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::meta
