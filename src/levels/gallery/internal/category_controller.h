/*
 * Declares the controller that holds the gallery's category state as reactive properties. Readers
 * get them through read-only references, so changes pass through the setters, the swipes or the
 * controller's own subscriptions.
 */
#pragma once

#include "framework/startup/startup_signals.h"
#include "levels/catalogue/level_services.h"
#include "levels/gallery/category_controller.h"
#include "levels/gallery/internal/list_item_animations_controller.h"

namespace tessary::levels {

// InitializeController sets up the subscriptions that fill playableCategories and follow loaded
// levels, so until it has run only the setters change the state.
class CategoryController final : public AbstractController, public ICategoryController {
public:
    const IReadOnlyReactiveProperty<OptionalCategory>& CurrentCategory() const override { return currentCategory; }
    const IReadOnlyReactiveProperty<OptionalCategory>& PreviousCategory() const override { return previousCategory; }
    const IReadOnlyReactiveProperty<CategoryPtr>& CompletedCategory() const override { return completedCategory; }
    const IReadOnlyReactiveProperty<std::vector<OptionalCategory>>& PlayableCategories() const override {
        return playableCategories;
    }

    void SetCurrentCategory(OptionalCategory category) override;
    void SetCompletedCategory(CategoryPtr category) override { completedCategory.Set(std::move(category)); }
    void SetNextCategoryToCurrent() override;
    void SetPreviousCategoryToCurrent() override;
    OptionalCategory GetNextPlayableCategory(const OptionalCategory& category) const override;
    OptionalCategory GetPreviousPlayableCategory(const OptionalCategory& category) const override;

private:
    using Categories = std::vector<OptionalCategory>;

    void InitializeController() override;
    void UpdatePlayableCategories();
    // Gives an empty list while there is no value yet, so the ring lookups can be called before
    // loading completes and then answer AllCategories.
    Categories Playable() const { return playableCategories.HasValue() ? playableCategories.Value() : Categories(); }

    ReactiveProperty<OptionalCategory> currentCategory;
    // Written only by SetCurrentCategory. A loaded level changes currentCategory alone, so this is
    // not always the value held just before.
    ReactiveProperty<OptionalCategory> previousCategory;
    ReactiveProperty<CategoryPtr> completedCategory;
    // Having no value differs from holding an empty list, which means that the list was built and
    // nothing is playable.
    ReactiveProperty<Categories> playableCategories = ReactiveProperty<Categories>::WithoutValue();

    GalleryProgress progress;
    Inject<framework::ILoadingCompletedStream> loadingCompleted;
    Inject<IUnlockableContentService<UnlockableCategory>> categoryUnlocks;
    Inject<menus::ILoadGameLevelStream> loadedLevels;
    Inject<ICategoryService> categoryService;
    Inject<ListItemAnimationsController> animations;
};

}  // namespace tessary::levels
