#pragma once

#include <vector>

#include "levels/catalogue/game_configuration.h"

namespace tessary::levels {

using OptionalCategory = Optional<CategoryPtr>;

/// Which category is open in the gallery, and which ones a swipe reaches.
class ICategoryController {
public:
    /// No category is open.
    static inline const OptionalCategory AllCategories;

    virtual ~ICategoryController() = default;

    virtual const IReadOnlyReactiveProperty<OptionalCategory>& CurrentCategory() const = 0;
    virtual const IReadOnlyReactiveProperty<OptionalCategory>& PreviousCategory() const = 0;
    virtual const IReadOnlyReactiveProperty<CategoryPtr>& CompletedCategory() const = 0;
    /// No value until loading has completed.
    virtual const IReadOnlyReactiveProperty<std::vector<OptionalCategory>>& PlayableCategories() const = 0;

    virtual void SetCurrentCategory(OptionalCategory category) = 0;
    virtual void SetCompletedCategory(CategoryPtr category) = 0;
    /// A swipe: these also ask for its animations.
    virtual void SetNextCategoryToCurrent() = 0;
    virtual void SetPreviousCategoryToCurrent() = 0;
    /// Both wrap around, and answer `AllCategories` when none is playable.
    virtual OptionalCategory GetNextPlayableCategory(const OptionalCategory& category) const = 0;
    virtual OptionalCategory GetPreviousPlayableCategory(const OptionalCategory& category) const = 0;

    /// Whether swipes may change the category.
    bool UpdateEnabled = false;
};

}  // namespace tessary::levels
