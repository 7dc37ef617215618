#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/core/optional.h"
#include "platform/json/json.h"

namespace tessary::backend {

/// The public profile of a player.
struct UserInfo {
    std::string UserId;
    std::string Name;
    std::string Picture;          ///< An avatar id.
    bool IsBadBehaviour = false;  ///< The name is not fit to be shown to others.

    std::string GetCacheKey() const { return UserId; }
    /// The same profile with at most `maxLength` UTF-16 code units of its name, and no letter cut in half.
    UserInfo WithNameCutTo(int maxLength) const;
    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GetUserInfoResponse {
    Optional<UserInfo> User;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GetUsersInfoResponse {
    std::vector<UserInfo> Users;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

/// Flags.
enum class ProfileUpdateStatus {
    Success = 1,
    Error = 2,
    ShortnameIsBadBehaviour = 4,
    ShortnameIsTooLong = 8,
    PictureIsTooLong = 16,
    ShortnameIsTooShort = 32,
};

constexpr bool HasFlags(ProfileUpdateStatus source, ProfileUpdateStatus flags) {
    return (std::to_underlying(flags) & ~std::to_underlying(source)) == 0;
}

struct SetUserInfoResponse {
    ProfileUpdateStatus Status{};

    void Fields(JsonFields& json);
    std::string ToString() const;
};

}  // namespace tessary::backend
