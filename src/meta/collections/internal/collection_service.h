/*
 * Serves one collection to the game and to the debug console, both working on the same cached
 * copy. Reads come straight from the cache, and each change ends in Save.
 */
#pragma once

#include <optional>
#include <string>

#include "framework/io/io_service.h"
#include "meta/collections/collection.h"
#include "platform/container/inject.h"

namespace tessary::meta {

/// One collection and its save file, which every change rewrites.
class CollectionService final : public ICollectionService, public IDebugConsoleCollectionController {
public:
    explicit CollectionService(std::string saveFile) : saveFile(std::move(saveFile)) {}

    Result<Exception> Load(CollectionInfo config) override;
    const CollectionInfo& GetCollection() const override { return cache; }
    Result<CollectionItemInfo, Exception> IncrementItem(int categoryIndex, int itemIndex) override;

    void ResetCollectionSave() override;
    void ResetCollectionCategoryItemsDefault(int categoryIndex) override;
    void SetCollectionCategoryComplete(int categoryIndex) override;
    void SetCollectionCategoryVisibility(int categoryIndex, bool visibility) override;
    void SetCollectionCategoryItemProgress(int categoryIndex, int itemIndex, int progress) override;

private:
    // Const, as it reads the cache and changes only the file. IncrementItem asks for Now; the
    // other changes make do with Soon.
    Result<Exception> Save(framework::WriteMode mode = framework::WriteMode::Soon) const;

    Inject<framework::IIoService> ioService;
    std::string saveFile;
    /// Absent until loaded, and for good when the configuration is unusable.
    std::optional<CollectionInfo> configuration;
    // The configuration with saved progress and later changes applied. GetCollection hands out a
    // reference to it, so later changes show through.
    CollectionInfo cache;
};

}  // namespace tessary::meta
