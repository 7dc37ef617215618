/*
 * Turns one collection unit into the text tags and counts of an analytics event. Enum values
 * become fixed strings, and an item's position becomes part of its key or its rarity tag. A debug
 * grant returns before anything is built, and a value without a string of its own is sent as
 * unknown instead of failing.
 */
#include "meta/collections/internal/collection_analytic_service.h"

#include "platform/text/format.h"

namespace tessary::meta {
namespace {

/// Avatars have no rarity. That of an image is its place in its category.
constexpr const char* AvatarRarityTag = "999";

// DebugConsole would fall to the default, but its units return before this is called.
const char* GetIncrementReasonString(CollectionIncrementReason reason) {
    switch (reason) {
        case CollectionIncrementReason::Leaderboard: return "Leaderboard";
        case CollectionIncrementReason::ProfileWelcomePack: return "ProfileWelcomePack";
        default: return "unknown";
    }
}

}  // namespace

const char* CollectionTypeTagHelper::ToTagString(CollectionType type) {
    switch (type) {
        case CollectionType::Avatar: return "avatar";
        case CollectionType::Image: return "collection";
    }
    return "unknown";
}

std::string CollectionAnalyticService::GetTagKey(const std::string& categoryIdentifier, int itemIndex) {
    // The index is made one-based and padded to two digits, so 0 becomes 01 and 11 becomes 12.
    return Format("{0}.{1:00}", categoryIdentifier, itemIndex + 1);
}

void CollectionAnalyticService::SendCollectionUnitTagCorvath(analytics::IEventLogger& eventLogger,
                                                             const CollectionUnit& unit) {
    if (unit.IncrementReason == CollectionIncrementReason::DebugConsole) return;

    // An image's index stays zero-based here: the third image has rarity 2, while GetTagKey ends
    // its key in 03.
    const std::string rarity = unit.Type == CollectionType::Avatar ? AvatarRarityTag : std::to_string(unit.ItemIndex);
    eventLogger.CollectionUnit(CollectionTypeTagHelper::ToTagString(unit.Type), unit.Amount,
                               GetIncrementReasonString(unit.IncrementReason), unit.SimultaneousDraw, rarity,
                               unit.CategoryName, unit.ItemId, unit.CategoryTotalItems, unit.TotalCollectionItems,
                               unit.TotalUnlockableItems, true, {});
}

}  // namespace tessary::meta
