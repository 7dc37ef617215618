/*
 * Derives a default name and picture from the user id, and reads and writes the player's own. The
 * defaults rest on one hash of the id: its last four decimal digits go into the name, and its
 * remainder by the number of default avatars picks the picture. The second service turns to the
 * first when it checks for a default name or finds no picture chosen.
 */
#include "leaderboard/profile/user_info.h"

#include <algorithm>
#include <array>

#include "levels/assets/addressable_loader.h"
#include "meta/collections/avatars.h"
#include "platform/text/strings.h"

namespace tessary::leaderboard {
namespace {

constexpr const char* DefaultNameFallback = "*User{0}*";

}  // namespace

uint32_t ProfileDefaultUserInfoService::UserIdRandomInt(std::string_view userId) {
    const std::u16string units = ToUtf16(userId);
    std::array<uint32_t, 2> lanes{5381, 5381};
    // Units at even positions feed the first lane, those at odd positions the second, and a zero
    // unit ends the input. For "a" the first lane becomes (5381 * 33) ^ 97 = 177604 and the second
    // stays 5381, which gives the hash 372029373. A change here would give existing players other
    // default names and pictures.
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) lanes[i % 2] = (lanes[i % 2] * 33) ^ units[i];

    // The magnitude of the signed hash, kept unsigned so that the lowest value has one too.
    const uint32_t hash = lanes[0] + lanes[1] * 1566083941U;
    // The bit pattern 0x80000000 gives 2147483648, which a signed negation could not hold.
    return static_cast<int32_t>(hash) < 0 ? 0 - hash : hash;
}

std::string ProfileDefaultUserInfoService::UserIdSmallIdentifier(std::string_view userId) {
    // Not padded and not unique: 372029373 gives "9373", and 1230007 gives "7".
    return std::to_string(UserIdRandomInt(userId) % 10000);
}

std::string ProfileDefaultUserInfoService::GetDefaultProfileName(std::string_view userId) const {
    return localizationManager->Get("Leaderboard_User_Name_Default", DefaultNameFallback,
                                    UserIdSmallIdentifier(userId));
}

std::string ProfileDefaultUserInfoService::GetBadBehaviourProfileName(std::string_view userId) const {
    return localizationManager->Get("Leaderboard_User_Name_Bad_Behaviour", DefaultNameFallback,
                                    UserIdSmallIdentifier(userId));
}

std::string ProfileDefaultUserInfoService::GetDefaultProfilePictureId(std::string_view userId) const {
    const std::string identifier = meta::AvatarCategoryTypeHelper::DefaultIdentifiers.front();
    const auto& categories = avatarCollectionService->GetCollection().Categories;
    const auto defaults = std::ranges::find(categories, identifier, &meta::CollectionCategoryInfo::Identifier);
    // A missing or empty category counts as one item, which avoids a modulo by zero and yields
    // index 0. With 8 items, the hash 372029373 picks index 5.
    const size_t count = defaults == categories.end() || defaults->Items.empty() ? 1 : defaults->Items.size();
    return levels::CollectionAddressableHelper::GetAddressableKey(identifier,
                                                                  static_cast<int>(UserIdRandomInt(userId) % count));
}

int ProfileUserInfoService::MinUserNameLength() const {
    return configValuesService->GetIntValue(levels::DefaultConfigKeys::ProfileMinCharacter);
}

int ProfileUserInfoService::MaxUserNameLength() const {
    return configValuesService->GetIntValue(levels::DefaultConfigKeys::ProfileMaxCharacter);
}

auto ProfileUserInfoService::SafeGetUserNameNotSetAsync(CancellationToken token) -> Task<Read<bool>> {
    const auto name = co_await clientBundleUserService->SafeGetUserNameAsync(token);
    const auto id = co_await clientBundleUserService->SafeGetUserIdAsync(token);
    // An error from the name request passes through Map below in the same way.
    if (id.IsErr()) co_return Read<bool>::Err(id.UnsafeGetErr());
    co_return name.Map([&](const std::string& current) {
        return current == profileDefaultUserInfoService->GetDefaultProfileName(id.UnsafeUnwrap());
    });
}

auto ProfileUserInfoService::SafeSetValidUserNameAsync(std::string userName, CancellationToken token) -> Task<Written> {
    using enum leaderboard_bundle::SetUserInfoError;
    // A character outside the Basic Multilingual Plane, such as most emoji, counts as two. The
    // size is signed so that it compares properly with the int limits.
    const auto length = std::ssize(ToUtf16(userName));
    // Both limits are themselves allowed: with 3 and 12, lengths 3 to 12 go on to the backend,
    // while 2 and 13 are refused here.
    if (length < MinUserNameLength()) co_return Written::Err({ShortnameIsTooShort, {}});
    if (length > MaxUserNameLength()) co_return Written::Err({ShortnameIsTooLong, {}});
    co_return co_await clientBundleUserService->SafeSetUserNameAsync(std::move(userName), token);
}

auto ProfileUserInfoService::SafeGetUserPictureIdOrDefaultAsync(CancellationToken token) -> Task<Read<std::string>> {
    auto picture = co_await clientBundleUserService->SafeGetProfilePictureIdAsync(token);
    // An empty id means that no picture was chosen. The default is worked out anew and returned,
    // not saved.
    if (picture.IsErr() || !picture.UnsafeUnwrap().empty()) co_return picture;
    const auto id = co_await clientBundleUserService->SafeGetUserIdAsync(token);
    co_return id.Map([this](const std::string& userId) {
        return profileDefaultUserInfoService->GetDefaultProfilePictureId(userId);
    });
}

}  // namespace tessary::leaderboard
