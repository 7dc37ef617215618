#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/localization/localization_manager.h"
#include "leaderboard-bundle/services/client_bundle.h"
#include "levels/config/config_values.h"
#include "meta/collections/collection.h"
#include "platform/container/inject.h"

namespace tessary::leaderboard {

/// The name and picture of a player who chose none. Every device derives the same ones from the user id.
class ProfileDefaultUserInfoService {
public:
    static uint32_t UserIdRandomInt(std::string_view userId);
    static std::string UserIdSmallIdentifier(std::string_view userId);

    std::string GetDefaultProfileName(std::string_view userId) const;
    /// Stands in for a name that the backend has flagged.
    std::string GetBadBehaviourProfileName(std::string_view userId) const;
    std::string GetDefaultProfilePictureId(std::string_view userId) const;

private:
    Inject<framework::ILocalizationManager> localizationManager;
    Inject<meta::ICollectionService> avatarCollectionService{meta::CollectionType::Avatar};
};

/// The player's own name and picture. It shows nothing: a failure is the caller's to present.
class ProfileUserInfoService {
public:
    template <class T>
    using Read = leaderboard_bundle::BundleResult<T, leaderboard_bundle::GenericError>;
    using Written = leaderboard_bundle::BundleOutcome<leaderboard_bundle::SetUserInfoError>;

    /// In UTF-16 code units.
    int MinUserNameLength() const;
    int MaxUserNameLength() const;

    /// True while the player still has the default name.
    Task<Read<bool>> SafeGetUserNameNotSetAsync(CancellationToken token);
    /// A name of the wrong length never reaches the backend.
    Task<Written> SafeSetValidUserNameAsync(std::string userName, CancellationToken token);
    Task<Read<std::string>> SafeGetUserPictureIdOrDefaultAsync(CancellationToken token);

private:
    Inject<leaderboard_bundle::IClientBundleUserService> clientBundleUserService;
    Inject<ProfileDefaultUserInfoService> profileDefaultUserInfoService;
    Inject<levels::IConfigValuesService> configValuesService;
};

}  // namespace tessary::leaderboard
