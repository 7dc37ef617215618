/*
 * Keeps the current, previous and playable categories and answers which one a swipe reaches. The
 * playable list is rebuilt when loading completes and when a category is unlocked, and the next
 * and previous lookups treat it as a ring. A swipe changes the current category first and then
 * asks for the animations, whose listeners read the new value. Loading a level also moves the
 * current category, without any animation.
 */
#include "levels/gallery/internal/category_controller.h"

#include <algorithm>

namespace tessary::levels {

void CategoryController::InitializeController() {
    UpdateEnabled = true;
    const auto unlocked = categoryUnlocks->LastUnlockedContent().Where(
        [](const UnlockableContent& category) { return !category.Id.empty(); });
    Merge(loadingCompleted->AsUnit(), unlocked.AsUnit())
        .Subscribe([this] { UpdatePlayableCategories(); })
        .AddTo(Disposable);
    loadedLevels
        ->Subscribe([this](const menus::LoadedLevelData& loaded) {
            // A level that belongs to no category leaves the current one as it was.
            if (const CategoryPtr category = progress.CategoryOf(*loaded.LevelConfiguration))
                currentCategory.Set(Optionals::Of(category));
        })
        .AddTo(Disposable);
}

void CategoryController::UpdatePlayableCategories() {
    const std::vector<CategoryPtr>& all = progress.Catalogue().CategoryConfigurations();
    Categories playable;
    // Follows the NextCategory links from the category with index 1 until they return to it, so
    // the links must form a closed ring. Without an index 1 the list is empty.
    if (const auto first = std::ranges::find(all, 1, &ICategoryConfiguration::Index); first != all.end()) {
        CategoryPtr category = *first;
        do {
            if (categoryService->IsCategoryPlayable(category->Id())) playable.push_back(Optionals::Of(category));
            category = category->NextCategory();
        } while (category->Index() != 1);
    }
    playableCategories.SetAndForceNotify(std::move(playable));
}

void CategoryController::SetCurrentCategory(OptionalCategory category) {
    // The previous value is stored first, so that whoever observes the current category already
    // finds the matching previous one.
    previousCategory.Set(currentCategory.Value());
    currentCategory.Set(std::move(category));
}

void CategoryController::SetNextCategoryToCurrent() {
    if (!UpdateEnabled) return;
    SetCurrentCategory(GetNextPlayableCategory(currentCategory.Value()));
    animations->AddLeftSwipeAnimations();
}

void CategoryController::SetPreviousCategoryToCurrent() {
    if (!UpdateEnabled) return;
    SetCurrentCategory(GetPreviousPlayableCategory(currentCategory.Value()));
    animations->AddRightSwipeAnimations();
}

OptionalCategory CategoryController::GetNextPlayableCategory(const OptionalCategory& category) const {
    const Categories ring = Playable();
    if (ring.empty()) return AllCategories;
    const auto found = std::ranges::find(ring, category);
    // The distance to the end is 1 for the last entry and 0 for a category not in the ring; both
    // lead to the first entry.
    return ring.end() - found <= 1 ? ring.front() : *std::next(found);
}

OptionalCategory CategoryController::GetPreviousPlayableCategory(const OptionalCategory& category) const {
    const Categories ring = Playable();
    if (ring.empty()) return AllCategories;
    const auto found = std::ranges::find(ring, category);
    // A category not in the ring gives end(), whose predecessor is the last entry, the same answer
    // as wrapping from the first.
    return found == ring.begin() ? ring.back() : *std::prev(found);
}

}  // namespace tessary::levels
