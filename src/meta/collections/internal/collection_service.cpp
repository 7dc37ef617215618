/*
 * Holds one collection in `cache` and writes it whole to one save file after each change. Load has
 * to come first: it merges the save, if there is one, into the configuration and keeps that
 * configuration for the resets. The setters log a failed save, while Load and IncrementItem hand
 * it to the caller.
 */
#include "meta/collections/internal/collection_service.h"

#include "meta/collections/internal/collection_files.h"
#include "platform/storage/data_folder.h"

namespace tessary::meta {

Result<Exception> CollectionService::Load(CollectionInfo config) {
    // Both lambdas read `config`, so it may be moved into `configuration` only once they are done.
    cache = ioService->SafeReadFileAndConvertIfPresentOrDefault(
        PersistentDataPath(saveFile), [&](const std::string& save) { return MergeCollectionSave(config, save); },
        [&] { return config; });
    configuration = std::move(config);
    return Save();
}

Result<CollectionItemInfo, Exception> CollectionService::IncrementItem(int categoryIndex, int itemIndex) {
    return Attempt([&] {
        CollectionItemInfo& item = cache.Categories.at(categoryIndex).Items.at(itemIndex);
        if (item.IsCompleted()) throw CollectionIncrementCompletedItemException();
        // The sum is taken in 64 bits, so a Progress at the top of int cannot overflow. With
        // Target 5, Progress 3 becomes 4, and 4 becomes Complete.
        const bool completes = int64_t{item.Progress} + 1 >= int64_t{item.Target};
        item.Progress = completes ? CollectionItemInfo::Complete : item.Progress + 1;
        // Now, since a fragment that is not on disk must not be announced.
        Save(framework::WriteMode::Now).OrDo([](const Exception& error) { error.Rethrow(); });
        return item;
    });
}

void CollectionService::ResetCollectionSave() {
    if (!configuration) return;
    // The file has to go first, or Load would merge the old progress back in.
    ioService->SafeDeleteFile(PersistentDataPath(saveFile)).LogIfException();
    Load(*configuration).LogIfException();
}

void CollectionService::ResetCollectionCategoryItemsDefault(int categoryIndex) {
    // Just the items are restored; IsVisible keeps its current value.
    cache.Categories.at(categoryIndex).Items = configuration.value().Categories.at(categoryIndex).Items;
    Save().LogIfException();
}

void CollectionService::SetCollectionCategoryComplete(int categoryIndex) {
    for (CollectionItemInfo& item : cache.Categories.at(categoryIndex).Items)
        item.Progress = CollectionItemInfo::Complete;
    Save().LogIfException();
}

void CollectionService::SetCollectionCategoryVisibility(int categoryIndex, bool visibility) {
    cache.Categories.at(categoryIndex).IsVisible = visibility;
    Save().LogIfException();
}

void CollectionService::SetCollectionCategoryItemProgress(int categoryIndex, int itemIndex, int progress) {
    cache.Categories.at(categoryIndex).Items.at(itemIndex).Progress = progress;
    Save().LogIfException();
}

Result<Exception> CollectionService::Save(framework::WriteMode mode) const {
    return ioService->SafeSerializeToStringAndWriteDataToFile(cache, SerializeCollectionSave,
                                                              PersistentDataPath(saveFile), false, mode);
}

}  // namespace tessary::meta
