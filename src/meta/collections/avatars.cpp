#include "meta/collections/avatars.h"

#include <map>
#include <optional>

#include "levels/assets/addressable_loader.h"
#include "platform/storage/preference_store.h"

namespace tessary::meta {
namespace {

constexpr const char* AvatarUnlockedPrefKey = "NewAvatarUnlocked";

std::optional<CatergoryType> TypeOf(const std::string& identifier) {
    using enum CatergoryType;
    static const std::map<std::string, CatergoryType> Types{
        {AvatarCategoryTypeHelper::DefaultIdentifier, Default},
        {"Pets", Special},
        {"Dinosaurs", Special},
        {"Sports", Special},
        {"Fishes", Special},
        {"Birds", Special},
        {"Cakes", Special},
        {"FairyTale", Special},
        {"MiniMonsters", Special},
        {"Insects", Special},
        {"SuperFruits", Special},
        {"TastyFruits", Special},
        {"Halloween", Events},
        {"Christmas", Events},
        {"NewYear", Events},
        {"Zodiac", Trophy},
    };
    const auto found = Types.find(identifier);
    if (found == Types.end()) return std::nullopt;
    return found->second;
}

}  // namespace

namespace AvatarCategoryTypeHelper {

using CollectionDrawHelper::VisibleUnlockedIncompleteCategoryFilter;

CatergoryType GetCategoryType(const std::string& identifier) {
    const std::optional<CatergoryType> type = TypeOf(identifier);
    if (!type) throw std::invalid_argument("Not a valid categroy Type " + identifier);
    return *type;
}

bool TrophyCategoryFilter(const CollectionCategoryInfo& category) {
    return TypeOf(category.Identifier) == CatergoryType::Trophy && VisibleUnlockedIncompleteCategoryFilter(category);
}

bool CommonCategoryFilter(const CollectionCategoryInfo& category) {
    return TypeOf(category.Identifier) != CatergoryType::Trophy && VisibleUnlockedIncompleteCategoryFilter(category);
}

bool DefaultCategoryFiler(const CollectionCategoryInfo& category) {
    return TypeOf(category.Identifier) == CatergoryType::Default && VisibleUnlockedIncompleteCategoryFilter(category);
}

}  // namespace AvatarCategoryTypeHelper

void AvatarSetNewAvatarUnlockService::SetNewAvatarUnlocked(bool value) {
    PrefsHelper::SetAndSaveBool(AvatarUnlockedPrefKey, value);
}

bool AvatarSetNewAvatarUnlockService::GetNewAvatarUnlocked() {
    return PreferenceStore::GetBool(AvatarUnlockedPrefKey);
}

std::string AvatarFragment::AvatarId() const {
    return levels::CollectionAddressableHelper::GetAddressableKey(Category->Identifier, ItemIndex);
}

std::vector<std::string> AvatarIdsOf(const std::vector<AvatarFragment>& fragments) {
    std::vector<std::string> ids;
    ids.reserve(fragments.size());
    for (const AvatarFragment& fragment : fragments) ids.push_back(fragment.AvatarId());
    return ids;
}

}  // namespace tessary::meta
