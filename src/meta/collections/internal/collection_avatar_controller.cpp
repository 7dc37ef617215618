/*
 * Shows the open avatar categories as a recycler list and keeps the selected avatar marked. A
 * refresh builds one model per open category, the recycler calls Fill to put a model into a block,
 * and a click leaves as the avatar's id without changing the selection. The selection lives in
 * selectedId, outside the rows, so a block filled later can mark its tile again.
 */
#include "meta/collections/internal/collection_avatar_controller.h"

#include <algorithm>

#include "levels/assets/addressable_loader.h"

namespace tessary::meta {

using VisualState = ProfileAvatarItemExposer::VisualState;

void CollectionAvatarController::InitializeController() {
    recycler->UpdateItemView = [this](const Recycler::Item& block) { Fill(block); };
}

void CollectionAvatarController::Close() {
    recycler->SetActive(false);
    if (!recycler->Data().empty()) recycler->RepopulateList({});
}

void CollectionAvatarController::RefreshCollectionVisualState() {
    std::vector<CollectionAvatarRecyclerCategoryModel> models;
    for (const CollectionCategoryInfo& category : collectionService->GetCollection().Categories) {
        if (category.IsOpen()) models.push_back(ModelOf(category));
    }
    // A stable sort keeps the collection's own order inside each type.
    std::ranges::stable_sort(models, {}, &CollectionAvatarRecyclerCategoryModel::Type);
    recycler->RepopulateList(std::move(models));
}

void CollectionAvatarController::SetSelectedId(const std::string& userPictureId) {
    const std::string previousId = std::exchange(selectedId, userPictureId);
    for (int index = 0; index < std::ssize(recycler->Data()); ++index) {
        const Node block = recycler->RowOf(index);
        // A row may have no view at the moment; Fill marks its tile when it gets one.
        if (!block) continue;
        for (const ProfileAvatarItemExposer* tile : block.Component<AvatarContainerExposer>().Items()) {
            // Tested before the previous id, so choosing the same avatar again bumps it and does
            // not reset it to Completed.
            if (tile->AvatarId() == selectedId) {
                tile->SelectBump();
            } else if (tile->AvatarId() == previousId) {
                // Progress is not read here, so an id passed as selected is expected to belong to
                // a completed avatar.
                tile->SetVisualState(VisualState::Completed);
            }
        }
    }
}

CollectionAvatarRecyclerCategoryModel CollectionAvatarController::ModelOf(
    const CollectionCategoryInfo& category) const {
    CollectionAvatarRecyclerCategoryModel model;
    model.Type = AvatarCategoryTypeHelper::CollectionGetCategoryType(category.Identifier);
    model.Name = collectionLocalizationService->GetCollectionName(CollectionType::Avatar, category.Identifier);
    if (model.Type == CatergoryType::Trophy)
        model.Description = localizationManager->Get("Avatar_Collection_Zodiac_Description");
    for (int i = 0; i < std::ssize(category.Items); ++i) {
        // The key built from identifier and position becomes the AvatarId that selection and
        // clicks are matched by.
        model.Items.push_back(
            {category.Items[i], levels::CollectionAddressableHelper::GetAddressableKey(category.Identifier, i)});
    }
    return model;
}

void CollectionAvatarController::Fill(const Recycler::Item& block) {
    block.View.Init(block.Model);
    for (const ProfileAvatarItemExposer* tile : block.View.Items()) {
        // Init has just set the state from progress, so this has to follow it. A refill marks the
        // tile without the bump.
        if (tile->AvatarId() == selectedId) tile->SetVisualState(VisualState::Selected);
        // The id is copied into the handler because the tile can be given another avatar later;
        // the subscription is tied to the block's token for the same reason.
        tile->OnClick().Subscribe([this, id = tile->AvatarId()] { chosen.OnNext(id); }).AddTo(block.Token);
    }
}

}  // namespace tessary::meta
