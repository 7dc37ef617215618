/*
 * Fills avatar tiles, and the blocks that hold them, from recycler models. A block's Init gives
 * each model item to the tile of the same index, adding tiles when there are too few and switching
 * off the surplus. Initialising a tile overwrites its visual state, so a selection has to be
 * applied after Init.
 */
#include "meta/collections/internal/avatar_exposers.h"

#include <algorithm>

#include "platform/enum_name.h"

namespace tessary::meta {

void ProfileAvatarItemExposer::Init(const CollectionAvatarRecyclerItemModel& avatar) {
    using enum VisualState;
    avatarId = avatar.AvatarId;
    Set("avatar", avatarId);
    SetValueProgress(avatar.Progress, avatar.Target);
    // Completion is tested first, so progress only decides between Started and NotStarted.
    SetVisualState(avatar.IsCompleted() ? Completed : avatar.Progress > 0 ? Started : NotStarted);
}

void ProfileAvatarItemExposer::SetValueProgress(int progress, int target) const {
    auto& bar = Find("bar").Component<ui::ProgressBarScript>();
    // A target of 0 is raised to 1 to avoid dividing by zero, and the cast keeps the fraction: 2
    // of 5 gives 0.4.
    bar.SetProgress(static_cast<double>(progress) / std::max(1, target));
    bar.ProgressText.SetText(localization->GetProgressStringFormat(progress, target));
}

void ProfileAvatarItemExposer::SetVisualState(VisualState state) const {
    Set("visualState", EnumName(state));
}

void ProfileAvatarItemExposer::SelectBump() const {
    SetVisualState(VisualState::Selected);
    Call("bump");
}

void AvatarContainerExposer::Init(const CollectionAvatarRecyclerCategoryModel& category) {
    used = category.Items.size();
    while (tiles.size() < used) tiles.push_back(&tileTemplate.Instantiate(grid).Component<ProfileAvatarItemExposer>());
    for (size_t i = 0; i < tiles.size(); ++i) {
        // After a block of 12, a category of 8 leaves tiles 8 to 11 inactive.
        tiles[i]->SetActive(i < used);
        if (i < used) tiles[i]->Init(category.Items[i]);
    }
    Set("title", category.Name);
    Set("description", category.Description);
    Set("categoryType", EnumName(category.Type));
    Set("count", used);
}

}  // namespace tessary::meta
