/*
 * Holds the models and scene components for a list of avatar categories, with one block to a
 * category and one tile to an avatar. A block hands the item models to its tiles, and each tile
 * remembers its avatar's id, by which a caller matches it to a selection or a click. Items()
 * covers just the tiles in use, so a caller that walks it does not meet leftovers from a larger
 * category.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/localization/localization_manager.h"
#include "meta/collections/avatars.h"
#include "platform/engine/scene_component.h"
#include "ui/buttons/button.h"
#include "ui/progress/progress_bars.h"

namespace tessary::meta {

struct CollectionAvatarRecyclerItemModel : CollectionItemInfo {
    std::string AvatarId;
};

struct CollectionAvatarRecyclerCategoryModel {
    // Serves as the sort key of the list, so the order of the enum's values sets the order of the
    // blocks.
    CatergoryType Type = CatergoryType::Default;
    std::string Name;
    /// Empty for most.
    std::string Description;
    std::vector<CollectionAvatarRecyclerItemModel> Items;
};

/// An `AvatarTile`.
class ProfileAvatarItemExposer : public SceneComponent {
public:
    // The names reach the scene as text through EnumName, so renaming a value changes what the
    // scene receives.
    enum class VisualState { NotStarted = 0, Started = 1, Completed = 2, Selected = 3 };

    void Init(const CollectionAvatarRecyclerItemModel& avatar);
    void SetValueProgress(int progress, int target) const;
    void SetVisualState(VisualState state) const;
    void SelectBump() const;
    Observable<> OnClick() const { return Component<ui::IButton>().OnClickAsObservable(); }

    const std::string& AvatarId() const { return avatarId; }

private:
    std::string avatarId;
    Inject<framework::ILocalizationManager> localization;
};

/// An `AvatarBlock`. It keeps its tiles for the next category that it shows.
class AvatarContainerExposer : public SceneComponent {
public:
    void Init(const CollectionAvatarRecyclerCategoryModel& category);
    /// Those in use.
    std::span<ProfileAvatarItemExposer* const> Items() const { return std::span(tiles).first(used); }

private:
    Template tileTemplate = Find("tile");
    Node grid = Find("grid");
    std::vector<ProfileAvatarItemExposer*> tiles;
    size_t used = 0;
};

}  // namespace tessary::meta
