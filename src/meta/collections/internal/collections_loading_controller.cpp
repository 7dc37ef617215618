/*
 * Waits for the start-up signal, then reads, parses and hands over the image and the avatar
 * configuration, one after the other, and announces the end with one event.
 */
#include "meta/collections/internal/collections_loading_controller.h"

#include "levels/assets/addressable_loader.h"
#include "meta/collections/internal/collection_files.h"
#include "platform/log.h"

namespace tessary::meta {

void CollectionsLoadingController::InitializeController() {
    wantToInitializeCollectionConfigsStream
        ->Subscribe([this] {
            Load(*imageCollectionService, "data/collections/ImageCollectionConfig.json");
            Load(*avatarCollectionService, "data/collections/AvatarCollectionConfig.json");
            // Sent after both calls, so listeners do not look at the collections too early. A
            // configuration that failed was logged and does not hold it back.
            Emit(framework::CollectionConfigsInitializedInfo{});
        })
        .AddTo(Disposable);
}

void CollectionsLoadingController::Load(ICollectionService& service, const std::string& configAsset) const {
    levels::TextAsset::Load(*assets, configAsset)
        .MapSafe([](const levels::TextAsset& asset) { return ParseCollectionConfig(asset.Text); })
        .OrDo([&](const Exception& error) { Log::Error("{} is unusable: {}", configAsset, error.Message()); })
        .Do([&](const CollectionInfo& config) { service.Load(config); });
}

}  // namespace tessary::meta
