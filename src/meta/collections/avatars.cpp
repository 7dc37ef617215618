/*
 * Sorts avatar categories into kinds, filters them for fragment draws, stores the flag for a newly
 * unlocked avatar and turns fragments into avatar ids. The kind comes from looking the identifier
 * up in fixed lists, so a new category has to be added to one of them before
 * CollectionGetCategoryType accepts it.
 */
#include "meta/collections/avatars.h"

#include <algorithm>
#include <span>

#include "levels/assets/addressable_loader.h"
#include "platform/storage/preference_store.h"

namespace tessary::meta {
namespace {

constexpr const char* AvatarUnlockedPrefKey = "NewAvatarUnlocked";

bool IsIn(std::span<const char* const> identifiers, const std::string& identifier) {
    return std::ranges::find(identifiers, identifier) != identifiers.end();
}

}  // namespace

namespace AvatarCategoryTypeHelper {

using CollectionDrawHelper::VisibleUnlockedIncompleteCategoryFilter;

CatergoryType CollectionGetCategoryType(const std::string& identifier) {
    if (IsIn(DefaultIdentifiers, identifier)) return CatergoryType::Default;
    if (IsIn(TrophyIdentifiers, identifier)) return CatergoryType::Trophy;
    if (IsIn(EventIdentifiers, identifier)) return CatergoryType::Events;
    if (IsIn(SpecialIdentifiers, identifier)) return CatergoryType::Special;
    throw std::invalid_argument("Not a valid categroy Type " + identifier);
}

bool TrophyCategoryFilter(const CollectionCategoryInfo& category) {
    return IsIn(TrophyIdentifiers, category.Identifier) && VisibleUnlockedIncompleteCategoryFilter(category);
}

// Tests only for not being a trophy, so Default categories can pass as well, and so can an
// identifier that is in none of the lists.
bool CommonCategoryFilter(const CollectionCategoryInfo& category) {
    return !IsIn(TrophyIdentifiers, category.Identifier) && VisibleUnlockedIncompleteCategoryFilter(category);
}

bool DefaultCategoryFiler(const CollectionCategoryInfo& category) {
    return IsIn(DefaultIdentifiers, category.Identifier) && VisibleUnlockedIncompleteCategoryFilter(category);
}

}  // namespace AvatarCategoryTypeHelper

void AvatarSetNewAvatarUnlockService::SetNewAvatarUnlocked(bool value) {
    PrefsHelper::SetAndSaveBool(AvatarUnlockedPrefKey, value);
}

bool AvatarSetNewAvatarUnlockService::GetNewAvatarUnlocked() {
    return PreferenceStore::GetBool(AvatarUnlockedPrefKey);
}

// Category must be set first, as it is null by default and is dereferenced here.
std::string AvatarFragment::AvatarId() const {
    return levels::CollectionAddressableHelper::GetAddressableKey(Category->Identifier, ItemIndex);
}

// Order and repeats are kept: two fragments for one item give its id twice.
std::vector<std::string> AvatarIdsOf(const std::vector<AvatarFragment>& fragments) {
    std::vector<std::string> ids;
    ids.reserve(fragments.size());
    for (const AvatarFragment& fragment : fragments) ids.push_back(fragment.AvatarId());
    return ids;
}

}  // namespace tessary::meta
