#pragma once

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "meta/collections/collection.h"
#include "platform/random.h"

namespace tessary::meta {

using CategoryFilter = std::function<bool(const CollectionCategoryInfo&)>;
using ItemFilter = std::function<bool(const CollectionItemInfo&)>;
/// One weight for each item of the category.
using GetCategoryItemWeights = std::function<std::vector<float>(const CollectionCategoryInfo&)>;

namespace CollectionDrawHelper {

std::vector<float> EvenWeightsItems(const CollectionCategoryInfo& category);
bool VisibleUnlockedIncompleteCategoryFilter(const CollectionCategoryInfo& category);
bool NotCompletedItemFilter(const CollectionItemInfo& item);
bool EveryItem(const CollectionItemInfo& item);

/// The indexes of a category and of one of its items. Throws std::invalid_argument when there is nothing to draw.
std::pair<int, int> DrawItem(IRandom& random, const CollectionInfo& collection, const CategoryFilter& categoryFilter,
                             const ItemFilter& itemFilter,
                             const GetCategoryItemWeights& categoryItemsWeights = EvenWeightsItems);
/// A roll on the boundary of two weights goes to the earlier one.
int GetRandomWeightedIndex(IRandom& random, std::span<const float> weights);

}  // namespace CollectionDrawHelper
}  // namespace tessary::meta
