#pragma once

#include "framework/core/controller.h"
#include "framework/startup/startup_signals.h"
#include "meta/collections/collection.h"
#include "platform/engine/services.h"

namespace tessary::meta {

/// The last step of start-up. A collection whose configuration is unusable stays empty and leaves its save alone.
class CollectionsLoadingController final : public AbstractController,
                                           public Emits<framework::CollectionConfigsInitializedInfo> {
    void InitializeController() override;
    void Load(ICollectionService& service, const std::string& configAsset) const;

    Inject<IObservable<framework::WantToInitializeCollectionConfigs>> wantToInitializeCollectionConfigsStream;
    Inject<ICollectionService> imageCollectionService{CollectionType::Image};
    Inject<ICollectionService> avatarCollectionService{CollectionType::Avatar};
    Inject<IAssets> assets;
};

}  // namespace tessary::meta
