/*
 * Tells whether a category is complete, which an empty one is.
 */
#include "meta/collections/collection.h"

#include <algorithm>

namespace tessary::meta {

bool CollectionCategoryInfo::IsCompleted() const {
    return std::ranges::all_of(Items, &CollectionItemInfo::IsCompleted);
}

}  // namespace tessary::meta
