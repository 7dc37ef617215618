/*
 * Draws one item at random from a collection, with the odds set by weights. The items that pass
 * the filters are pooled over all categories before a single roll, so a category's chance grows
 * with its eligible items. The index that the roll gives points into two lists that are filled in
 * step.
 */
#include "meta/collections/collection_draw.h"

#include <numeric>

namespace tessary::meta::CollectionDrawHelper {

std::vector<float> EvenWeightsItems(const CollectionCategoryInfo& category) {
    return std::vector<float>(category.Items.size(), 1);
}

bool VisibleUnlockedIncompleteCategoryFilter(const CollectionCategoryInfo& category) {
    return category.IsOpen() && !category.IsCompleted();
}

bool NotCompletedItemFilter(const CollectionItemInfo& item) {
    return !item.IsCompleted();
}

bool EveryItem(const CollectionItemInfo&) {
    return true;
}

std::pair<int, int> DrawItem(IRandom& random, const CollectionInfo& collection, const CategoryFilter& categoryFilter,
                             const ItemFilter& itemFilter, const GetCategoryItemWeights& categoryItemsWeights) {
    std::vector<std::pair<int, int>> candidates;
    std::vector<float> weights;
    for (const CollectionCategoryInfo& category : collection.Categories) {
        if (!categoryFilter(category)) continue;
        const std::vector<float> itemWeights = categoryItemsWeights(category);
        for (int item = 0; item < std::ssize(category.Items); ++item) {
            // Weights of zero or less must go: a roll of 0 would pick a leading weight of 0,
            // because the roll is compared with <=.
            if (!itemFilter(category.Items[item]) || itemWeights.at(item) <= 0) continue;
            // The first number is the category's Index field, not its place in Categories.
            candidates.emplace_back(category.Index, item);
            weights.push_back(itemWeights[item]);
        }
    }
    return candidates.at(GetRandomWeightedIndex(random, weights));
}

int GetRandomWeightedIndex(IRandom& random, std::span<const float> weights) {
    if (weights.empty()) throw std::invalid_argument("weights shouldn't be null or empty ");
    const auto roll = static_cast<float>(random.Value() * std::accumulate(weights.begin(), weights.end(), 0.0F));
    float reached = 0;
    // With weights 1, 2, 1 and Value() at 0.5 the roll is 2; the sums run 1, 3, so index 1 is
    // returned.
    for (int index = 0; index < std::ssize(weights); ++index) {
        reached += weights[index];
        if (roll <= reached) return index;
    }
    return -1;
}

}  // namespace tessary::meta::CollectionDrawHelper
