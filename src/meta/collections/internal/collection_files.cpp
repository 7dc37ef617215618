/*
 * Reads a collection's configuration, writes its save and lays a save over the configuration, all
 * as JSON. Both forms share one category layout, but the configuration holds progress and target
 * for an item and the save a bare progress number. Targets therefore come from the configuration
 * alone, and saved items are matched to configured ones by position, so reordering items in the
 * configuration moves progress between them.
 */
#include "meta/collections/internal/collection_files.h"

#include <algorithm>

#include "platform/json/json.h"

namespace tessary::meta {
namespace {

struct ConfiguredItem : CollectionItemInfo {
    void Fields(JsonFields& json) { json("p", Progress)("t", Target); }
};

/// The configuration and the save differ only in what they hold for an item.
template <class TItem>
struct StoredCategory {
    std::string Identifier;
    int Index = 0;
    std::vector<TItem> Items;
    bool IsVisible = false;
    bool IsUnlocked = false;
    bool IsRewarded = false;

    void Fields(JsonFields& json) {
        // Stored files use these keys, so renaming one cuts existing data off from its field.
        json("cid", Identifier)("ci", Index).Required("c", Items)("iv", IsVisible)("iu", IsUnlocked)("ir", IsRewarded);
    }
};

struct CollectionConfig {
    std::vector<StoredCategory<ConfiguredItem>> Categories;

    void Fields(JsonFields& json) { json.Required("c", Categories); }
};

struct CollectionSave {
    int Version = 20221011;
    std::vector<StoredCategory<int>> Categories;

    void Fields(JsonFields& json) { json("v", Version).Required("c", Categories); }
};

void Merge(CollectionCategoryInfo& category, const StoredCategory<int>& saved) {
    // Flags are joined by OR, so a category unlocked in a newer configuration stays unlocked
    // despite an older save.
    category.IsVisible |= saved.IsVisible;
    category.IsUnlocked |= saved.IsUnlocked;
    category.IsRewarded |= saved.IsRewarded;
    // The lists may differ in length: with 6 configured and 4 saved items, the last two keep their
    // configured progress. Surplus saved entries are ignored.
    for (size_t i = 0; i < std::min(category.Items.size(), saved.Items.size()); ++i) {
        CollectionItemInfo& item = category.Items[i];
        if (item.IsCompleted()) continue;
        // For a target of 5, a saved 3 is kept and a saved 5 or 8 becomes Complete, so lowering a
        // target completes the items that had already passed it.
        item.Progress = std::cmp_less(saved.Items[i], item.Target) ? saved.Items[i] : CollectionItemInfo::Complete;
    }
}

}  // namespace

CollectionInfo ParseCollectionConfig(std::string_view text) {
    const auto config = DeserializeJson<CollectionConfig>(text);
    CollectionInfo collection;
    for (const auto& category : config.Categories) {
        // Values are given by position, so their order must follow the fields of
        // CollectionCategoryInfo. The iterator pair at the end copies just the CollectionItemInfo
        // part of each item.
        collection.Categories.push_back({category.Identifier,
                                         category.Index,
                                         category.IsVisible,
                                         category.IsUnlocked,
                                         category.IsRewarded,
                                         {category.Items.begin(), category.Items.end()}});
    }
    return collection;
}

std::string SerializeCollectionSave(const CollectionInfo& collection) {
    CollectionSave save;
    for (const CollectionCategoryInfo& category : collection.Categories) {
        std::vector<int> progress;
        progress.reserve(category.Items.size());
        for (const CollectionItemInfo& item : category.Items) progress.push_back(item.Progress);
        save.Categories.push_back({category.Identifier, category.Index, std::move(progress), category.IsVisible,
                                   category.IsUnlocked, category.IsRewarded});
    }
    return SerializeJson(save);
}

CollectionInfo MergeCollectionSave(CollectionInfo config, std::string_view saveText) {
    const auto save = DeserializeJson<CollectionSave>(saveText);
    for (CollectionCategoryInfo& category : config.Categories) {
        const auto saved = std::ranges::find_if(save.Categories, [&](const auto& candidate) {
            // Both must agree, so a category whose index or identifier changes starts from its
            // configured state, without its saved progress.
            return candidate.Index == category.Index && candidate.Identifier == category.Identifier;
        });
        if (saved != save.Categories.end()) Merge(category, *saved);
    }
    return config;
}

}  // namespace tessary::meta
