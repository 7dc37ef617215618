#pragma once

#include <string>

#include "meta/collections/avatars.h"

namespace tessary::meta {

namespace CollectionTypeTagHelper {

const char* ToTagString(CollectionType type);

}  // namespace CollectionTypeTagHelper

namespace CollectionAnalyticService {

/// One fragment, as analytics hears of it.
struct CollectionUnit {
    CollectionType Type{};
    CollectionIncrementReason IncrementReason{};
    std::string ItemId;
    int ItemIndex = 0;
    std::string CategoryName;
    int CategoryTotalItems = 0;
    /// The item's progress with this fragment.
    int Amount = 0;
    int TotalCollectionItems = 0;
    int TotalUnlockableItems = 0;
    /// The size of the whole reward.
    int SimultaneousDraw = 0;
};

/// "Pets.01" for the first item of "Pets".
std::string GetTagKey(const std::string& categoryIdentifier, int itemIndex);
/// What the debug panel grants is not reported.
void SendCollectionUnitTagCorvath(analytics::IEventLogger& eventLogger, const CollectionUnit& unit);

}  // namespace CollectionAnalyticService
}  // namespace tessary::meta
