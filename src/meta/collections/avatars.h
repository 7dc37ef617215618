#pragma once

#include <array>
#include <string>
#include <vector>

#include "analytics/client/event_logger.h"
#include "meta/collections/collection_draw.h"
#include "platform/container/inject.h"

// An avatar's id, such as "Pets_01", is its category and its place there. It also names its picture.
namespace tessary::meta {

enum class CatergoryType { Default = 0, Special = 1, Events = 2, Trophy = 3 };

enum class CollectionIncrementReason { DebugConsole = 0, Leaderboard = 1, ProfileWelcomePack = 2 };

namespace AvatarCategoryTypeHelper {

/// Every player owns these from the start.
inline constexpr std::array DefaultIdentifiers{"Default"};
inline constexpr std::array SpecialIdentifiers{"Pets",    "Dinosaurs",   "Sports",     "Fishes",
                                               "Birds",   "Cakes",       "FairyTale",  "MiniMonsters",
                                               "Insects", "SuperFruits", "TastyFruits"};
inline constexpr std::array EventIdentifiers{"Halloween", "Christmas", "NewYear"};
inline constexpr std::array TrophyIdentifiers{"Zodiac"};

/// Throws std::invalid_argument for a category that the game does not know.
CatergoryType CollectionGetCategoryType(const std::string& identifier);

// Each takes only categories that are visible, unlocked and incomplete. Common is everything but the trophies.
bool TrophyCategoryFilter(const CollectionCategoryInfo& category);
bool CommonCategoryFilter(const CollectionCategoryInfo& category);
bool DefaultCategoryFiler(const CollectionCategoryInfo& category);

}  // namespace AvatarCategoryTypeHelper

/// True from the fragment that completes an avatar until the player has visited the profile.
namespace AvatarSetNewAvatarUnlockService {

void SetNewAvatarUnlocked(bool value);
bool GetNewAvatarUnlocked();

}  // namespace AvatarSetNewAvatarUnlockService

/// The item that a fragment goes to.
struct AvatarFragment {
    /// Live: good until the collection is loaded again.
    const CollectionCategoryInfo* Category = nullptr;
    int ItemIndex = 0;

    std::string AvatarId() const;
};

/// What a reward's reveal shows: one picture for each fragment.
std::vector<std::string> AvatarIdsOf(const std::vector<AvatarFragment>& fragments);

/// Draws fragments, grants them and reports them. What was granted before an error stays granted.
class AvatarFragmentDrawService {
public:
    using Drawn = Result<AvatarFragment, Exception>;
    /// One entry for each fragment, in the order granted.
    using Granted = Result<std::vector<AvatarFragment>, Exception>;

    bool CanDraw(const CategoryFilter& categoryFilter) const;
    /// Changes nothing.
    Drawn DrawFragment(const CategoryFilter& categoryFilter,
                       const ItemFilter& itemFilter = CollectionDrawHelper::NotCompletedItemFilter) const;
    /// One of the least advanced items.
    Drawn SafeGetItemToComplete(const CategoryFilter& categoryFilter, const ItemFilter& itemFilter) const;

    /// `fragmentToGet` is the size of the whole reward, for analytics.
    Result<CollectionItemInfo, Exception> IncrementItem(AvatarFragment fragment, int fragmentToGet,
                                                        CollectionIncrementReason incrementReason);
    Drawn GetFragmentAndIncrement(const CategoryFilter& categoryFilter, int fragmentToGet,
                                  CollectionIncrementReason incrementReason);

    /// Each fragment goes to a freshly drawn item. An error when fewer could be granted.
    Granted SafeGetFragmentsAndIncrement(int fragmentToGet, const CategoryFilter& categoryFilter,
                                         CollectionIncrementReason incrementReason);
    /// Completes that many items first, and spreads what is left.
    Granted SafeGetFragmentsAndIncrement(int itemToComplete, int fragmentToGet, const CategoryFilter& categoryFilter,
                                         CollectionIncrementReason incrementReason);
    Granted SafeGetCommonFragmentsAndIncrement(int fragmentToGet, CollectionIncrementReason incrementReason);
    Granted SafeGetTrophyFragmentsAndIncrement(int fragmentToGet, CollectionIncrementReason incrementReason);

private:
    void Report(AvatarFragment fragment, int progress, int fragmentToGet, CollectionIncrementReason incrementReason);

    Inject<ICollectionService> collectionService{CollectionType::Avatar};
    Inject<analytics::IEventLogger> eventLogger;
    Inject<IRandom> random;
};

}  // namespace tessary::meta
