/*
 * Declares the controller behind the avatar list. Open only shows the recycler, while Close hides
 * and empties it, so RefreshCollectionVisualState has to supply the rows again after a Close.
 * Selection runs in two directions: the caller sets which avatar is marked, and hears which one
 * was clicked.
 */
#pragma once

#include "framework/core/controller.h"
#include "framework/localization/localization_manager.h"
#include "meta/collections/avatar_list.h"
#include "meta/collections/internal/avatar_exposers.h"
#include "meta/collections/internal/collection_localization_service.h"
#include "ui/lists/recycler.h"

namespace tessary::meta {

class CollectionAvatarController final : public AbstractController, public ICollectionAvatarController {
public:
    void Open() override { recycler->SetActive(true); }
    void Close() override;
    void RefreshCollectionVisualState() override;
    void SetSelectedId(const std::string& userPictureId) override;
    Observable<std::string> OnAvatarChosen() const override { return chosen; }

private:
    using Recycler = ui::ItemAsyncRecycler<AvatarContainerExposer, CollectionAvatarRecyclerCategoryModel>;

    void InitializeController() override;
    CollectionAvatarRecyclerCategoryModel ModelOf(const CollectionCategoryInfo& category) const;
    void Fill(const Recycler::Item& block);

    // The id picks the avatar service out of the two that CollectionInstaller binds to this
    // interface.
    Inject<ICollectionService> collectionService{CollectionType::Avatar};
    Inject<Recycler> recycler{"AvatarRecycler"};
    Inject<CollectionLocalizationService> collectionLocalizationService;
    Inject<framework::ILocalizationManager> localizationManager;
    // Kept through Close, so rows filled after a reopening are still marked.
    std::string selectedId;
    Subject<std::string> chosen;
};

}  // namespace tessary::meta
