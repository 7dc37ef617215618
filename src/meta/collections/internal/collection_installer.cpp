/*
 * Registers the collection services, controllers and helpers with the container. The image and
 * avatar collections share one service class, bound once per type with its own save file. The
 * avatar controller is also offered through an interface, while the image controller is bound
 * without one.
 */
#include "meta/collections/avatars.h"
#include "meta/collections/internal/collection_avatar_controller.h"
#include "meta/collections/internal/collection_image_controller.h"
#include "meta/collections/internal/collection_service.h"
#include "meta/collections/internal/collections_loading_controller.h"

namespace tessary::meta {
namespace {

// The identifier has to equal the CollectionType that a consumer gives to Inject, as it is what
// tells the two bindings apart.
void BindCollection(Container& container, CollectionType identifier, std::string saveFile) {
    container.Bind<CollectionService>(std::move(saveFile))
        .As<ICollectionService, IDebugConsoleCollectionController>()
        .WithId(identifier);
}

}  // namespace

void CollectionInstaller::InstallBindings(Container& container) const {
    BindController<CollectionsLoadingController>(container);
    container.Bind<CollectionLocalizationService>();

    BindCollection(container, CollectionType::Image, "ImageCollection.json");
    BindController<CollectionImageController>(container);

    BindCollection(container, CollectionType::Avatar, "AvatarCollection.json");
    BindController<CollectionAvatarController, ICollectionAvatarController>(container);
    container.Bind<AvatarFragmentDrawService>();
}

}  // namespace tessary::meta
