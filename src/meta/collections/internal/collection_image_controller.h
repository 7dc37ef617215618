#pragma once

#include <vector>

#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "menus/navigation/menu_exit.h"
#include "menus/navigation/menu_requests.h"
#include "meta/collections/collection.h"
#include "ui/lists/recycler.h"

namespace tessary::meta {

/// A `CollectionRow`. Its cells show a colour, as the images have no pictures yet.
class CollectionImageRecyclerCategoryExposer : public SceneComponent {
public:
    void Show(const CollectionCategoryInfo& category) const;

private:
    std::vector<Node> cells = FindAll("cells");
    Inject<framework::ILocalizationManager> localization;
};

/// The collection menu. No button leads to it yet, and nothing grants its fragments.
class CollectionImageController final : public AbstractController, public Emits<menus::WantToDisplayMenu> {
    void InitializeController() override;
    void RefreshCollectionVisualState();

    Inject<menus::ICurrentMenuStateStream> currentMenuStateStream;
    Inject<ICollectionService> collectionService{CollectionType::Image};
    Inject<ui::ItemAsyncRecycler<CollectionImageRecyclerCategoryExposer, CollectionCategoryInfo>> recycler{
        "CollectionMenu/Recycler"};
    menus::MenuExit exit{menus::MenuType::CollectionMenu, "Menu/Collection/BackButton"};
};

}  // namespace tessary::meta
