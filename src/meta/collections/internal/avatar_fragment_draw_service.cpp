/*
 * Grants avatar fragments: it picks an item at random, advances its progress in the collection
 * service and reports the step to analytics. The simple grant repeats draw and increment once per
 * fragment; the other overload first brings a number of items to completion, then spreads what is
 * left through the simple one. Both go through IncrementItem, which keeps the report and the
 * unlock flag tied to the increment. Failures travel as Err results, and increments made before
 * one are not undone.
 */
#include <algorithm>
#include <optional>

#include "meta/collections/avatars.h"
#include "meta/collections/internal/collection_analytic_service.h"
#include "platform/log.h"
#include "platform/text/format.h"

namespace tessary::meta {
namespace {

using namespace AvatarCategoryTypeHelper;

// Completed items count too, since only the category is filtered.
int CountItems(const CollectionInfo& collection, const CategoryFilter& filter) {
    size_t count = 0;
    for (const CollectionCategoryInfo& category : collection.Categories) {
        if (filter(category)) count += category.Items.size();
    }
    return static_cast<int>(count);
}

// An empty optional equals no number, so without a least value the filter lets nothing through.
ItemFilter MinProgressItemFilter(std::optional<int> least) {
    return [least](const CollectionItemInfo& item) { return item.Progress == least; };
}

}  // namespace

// A completed category offers nothing to draw even if the filter accepts it. This is also what
// ends the granting loop early once the chosen categories are complete.
bool AvatarFragmentDrawService::CanDraw(const CategoryFilter& categoryFilter) const {
    return std::ranges::any_of(collectionService->GetCollection().Categories, [&](const auto& category) {
        return categoryFilter(category) && !category.IsCompleted();
    });
}

auto AvatarFragmentDrawService::DrawFragment(const CategoryFilter& categoryFilter, const ItemFilter& itemFilter) const
    -> Drawn {
    return Attempt([&] {
        // DrawItem returns the category's Index, which is what GetCategory takes below, and it
        // throws when nothing is eligible. That is why the draw runs inside Attempt, which gives a
        // Drawn.
        const auto [category, item] =
            CollectionDrawHelper::DrawItem(*random, collectionService->GetCollection(), categoryFilter, itemFilter);
        // The fragment points at the service's own category and holds no copy, so it must not
        // outlive it.
        return AvatarFragment{&collectionService->GetCategory(category), item};
    });
}

auto AvatarFragmentDrawService::SafeGetItemToComplete(const CategoryFilter& categoryFilter,
                                                      const ItemFilter& itemFilter) const -> Drawn {
    if (!CanDraw(CommonCategoryFilter)) return Drawn::Err(Exception("Try to get item when collection is completed"));

    // The lowest progress among the accepted items decides who may be drawn: with 4, 2, 2 and 7,
    // the draw is between the two items at 2.
    std::optional<int> least;
    for (const CollectionCategoryInfo& category : collectionService->GetCollection().Categories) {
        if (!categoryFilter(category)) continue;
        for (const CollectionItemInfo& item : category.Items) {
            if (itemFilter(item) && (!least || item.Progress < *least)) least = item.Progress;
        }
    }
    return DrawFragment(categoryFilter, MinProgressItemFilter(least));
}

// fragmentToGet is only passed on to the report; one call makes one increment whatever its value.
Result<CollectionItemInfo, Exception> AvatarFragmentDrawService::IncrementItem(
    AvatarFragment fragment, int fragmentToGet, CollectionIncrementReason incrementReason) {
    return collectionService->IncrementItem(fragment.Category->Index, fragment.ItemIndex)
        .Do([&](const CollectionItemInfo& item) {
            Report(fragment, item.Progress, fragmentToGet, incrementReason);
            if (item.IsCompleted()) AvatarSetNewAvatarUnlockService::SetNewAvatarUnlocked(true);
        });
}

auto AvatarFragmentDrawService::GetFragmentAndIncrement(const CategoryFilter& categoryFilter, int fragmentToGet,
                                                        CollectionIncrementReason incrementReason) -> Drawn {
    Drawn drawn = DrawFragment(categoryFilter);
    if (drawn.IsErr()) return drawn;
    // Map swaps the updated item for the fragment, so callers learn which avatar advanced, not its
    // new progress.
    return IncrementItem(drawn.UnsafeUnwrap(), fragmentToGet, incrementReason).Map([&](const CollectionItemInfo&) {
        return drawn.UnsafeUnwrap();
    });
}

auto AvatarFragmentDrawService::SafeGetFragmentsAndIncrement(int fragmentToGet, const CategoryFilter& categoryFilter,
                                                             CollectionIncrementReason incrementReason) -> Granted {
    std::vector<AvatarFragment> granted;
    // CanDraw is asked again before each turn, because the previous grant may have completed the
    // last item.
    for (int turn = 0; turn < fragmentToGet && CanDraw(categoryFilter); ++turn) {
        // A failed turn is logged and still uses up its turn, so the list can end short.
        GetFragmentAndIncrement(categoryFilter, fragmentToGet, incrementReason)
            .LogIfException()
            .Do([&](AvatarFragment fragment) { granted.push_back(fragment); });
    }
    // The count must match exactly: if 3 of 5 turns succeed, those 3 increments stay but the
    // result is an Err. A request for 0 gives an empty Ok.
    if (std::ssize(granted) == fragmentToGet) return Granted::Ok(std::move(granted));
    return Granted::Err(
        Exception(Format("[LeaderboardMenuController] did not get the right amount of element ({0} "
                         "elements) for animation element still rewarded",
                         granted.size())));
}

// The completing steps are paid from the same fragmentToGet. For 1 item and 10 fragments, a target
// that completes after 4 increments leaves 6 to spread.
auto AvatarFragmentDrawService::SafeGetFragmentsAndIncrement(int itemToComplete, int fragmentToGet,
                                                             const CategoryFilter& categoryFilter,
                                                             CollectionIncrementReason incrementReason) -> Granted {
    std::vector<AvatarFragment> granted;
    for (int completed = 0; completed < itemToComplete; ++completed) {
        // A new target is chosen only once the last one is complete, so the least progress is read
        // afresh for each.
        const Drawn target = SafeGetItemToComplete(categoryFilter, CollectionDrawHelper::NotCompletedItemFilter);
        if (target.IsErr()) return Granted::Err(target.UnsafeGetErr());

        // The loop has no count of its own: it ends when the item reports completion or an
        // increment fails.
        for (bool complete = false; !complete;) {
            const auto item = IncrementItem(target.UnsafeUnwrap(), fragmentToGet, incrementReason);
            if (item.IsErr()) return Granted::Err(item.UnsafeGetErr());
            granted.push_back(target.UnsafeUnwrap());
            complete = item.UnsafeUnwrap().IsCompleted();
        }
    }

    const int left = fragmentToGet - static_cast<int>(granted.size());
    // Negative when completion took more than was asked for, such as 4 steps against 3 fragments.
    // A left of 0 passes and yields an empty spread.
    if (left < 0) return Granted::Err(Exception("Not enough fragment given to complete needed number of item"));
    return SafeGetFragmentsAndIncrement(left, categoryFilter, incrementReason).Map([&](const auto& spread) {
        // The completing fragments come first in the result, followed by the spread ones.
        granted.insert(granted.end(), spread.begin(), spread.end());
        return granted;
    });
}

auto AvatarFragmentDrawService::SafeGetCommonFragmentsAndIncrement(int fragmentToGet,
                                                                   CollectionIncrementReason incrementReason)
    -> Granted {
    return SafeGetFragmentsAndIncrement(fragmentToGet, CommonCategoryFilter, incrementReason);
}

auto AvatarFragmentDrawService::SafeGetTrophyFragmentsAndIncrement(int fragmentToGet,
                                                                   CollectionIncrementReason incrementReason)
    -> Granted {
    return SafeGetFragmentsAndIncrement(fragmentToGet, TrophyCategoryFilter, incrementReason);
}

void AvatarFragmentDrawService::Report(AvatarFragment fragment, int progress, int fragmentToGet,
                                       CollectionIncrementReason incrementReason) {
    const CollectionInfo& collection = collectionService->GetCollection();
    const int all = CountItems(collection, [](const auto&) { return true; });
    // A pointer to a member function works as a filter because std::function invokes it on the
    // category.
    const int open = CountItems(collection, &CollectionCategoryInfo::IsOpen);
    const int defaults = CountItems(collection, DefaultCategoryFiler);
    const int trophies = CountItems(collection, TrophyCategoryFilter);

    const CollectionCategoryInfo& category = *fragment.Category;
    // With 60 items in all, 45 of them open, 5 default and 10 trophy, the two totals sent are 55
    // and 30.
    CollectionAnalyticService::SendCollectionUnitTagCorvath(
        *eventLogger, {.Type = CollectionType::Avatar,
                       .IncrementReason = incrementReason,
                       .ItemId = CollectionAnalyticService::GetTagKey(category.Identifier, fragment.ItemIndex),
                       .ItemIndex = fragment.ItemIndex,
                       .CategoryName = (TrophyCategoryFilter(category) ? "Trophy." : "Special.") + category.Identifier,
                       .CategoryTotalItems = static_cast<int>(category.Items.size()),
                       .Amount = progress,
                       .TotalCollectionItems = all - defaults,
                       .TotalUnlockableItems = open - defaults - trophies,
                       .SimultaneousDraw = fragmentToGet});
}

}  // namespace tessary::meta
