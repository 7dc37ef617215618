/*
 * Connects the leaderboard bundle to this game. It supplies the functions through which the bundle
 * asks who may compete, which seasons apply and what to show for missing names or pictures, then
 * installs the bundle and puts the game's own layers in front of it. The supplied functions
 * resolve their services when they are called, not when they are bound, so they see the current
 * language and save data. They hold a reference to the container, which must outlive them.
 */
#include "leaderboard/services/leaderboard_services_installer.h"

#include "backend/http/service_config.h"
#include "backend/user/avatars.h"
#include "backend/user/user_service.h"
#include "framework/localization/localization_manager.h"
#include "leaderboard-bundle/installers/bundle_default_installer.h"
#include "leaderboard-bundle/services/delegates.h"
#include "leaderboard/eligibility/leaderboard_eligibility.h"
#include "leaderboard/profile/user_info.h"
#include "leaderboard/services/internal/cached_user_service.h"
#include "leaderboard/services/leaderboard_bundle_configuration.h"
#include "leaderboard/services/leaderboard_status_service.h"
#include "levels/assets/addressable_loader.h"
#include "levels/config/config_values.h"
#include "levels/user/user_save_data.h"
#include "meta/collections/avatars.h"
#include "platform/container/container.h"

namespace tessary::leaderboard {
namespace {

// Decides access by comparing the player's progress with a configured level, both read afresh on
// each call.
class LeaderboardEligibilityService final : public ILeaderboardEligibilityService {
    bool IsEligibleToAccessLeaderboard() const override {
        // Until the save data has a value this is null, and the player counts as not eligible.
        const levels::UserSaveDataPtr save = userSave->HasValue() ? userSave->Value().UserSaveData : nullptr;
        // The limit itself is enough: with a configured value of 20, a highest completed index of
        // 19 is refused and 20 is admitted.
        return save && save->MaxLevelIndexCompleted() >= LevelToUnlockLeaderboard();
    }

    int LevelToUnlockLeaderboard() const override {
        return config->GetIntValue(levels::DefaultConfigKeys::GameServiceLeaderboardUnlockMinLevelCompleted);
    }

    Inject<levels::IConfigValuesService> config;
    Inject<IReadOnlyReactiveProperty<levels::CurrentUserSaveData>> userSave;
};

// Replaces the response timeout with one minute and passes the base address through from the
// wrapped configuration.
class LeaderboardTimeOutDecorator final : public backend::ILeaderboardServiceConfig {
public:
    explicit LeaderboardTimeOutDecorator(const ILeaderboardServiceConfig& config) : config(config) {}

private:
    std::string EndpointBaseUrl() const override { return config.EndpointBaseUrl(); }
    TimeSpan ResponseTimeout() const override { return TimeSpan::FromMinutes(1); }

    const ILeaderboardServiceConfig& config;
};

// Gives back an id that has a picture in the assets, so that an avatar unknown to this build does
// not leave a blank.
std::string AvatarOrDefault(const IAssets& assets, const std::string& id) {
    // The folder prefix serves only the lookup; the id is returned without it.
    if (assets.HasPicture("avatars/" + id)) return id;
    // Falls back to entry 0 of the first default category, so the list of default identifiers must
    // not be empty.
    return levels::CollectionAddressableHelper::GetAddressableKey(
        meta::AvatarCategoryTypeHelper::DefaultIdentifiers.front(), 0);
}

}  // namespace

void LeaderboardServicesInstaller::InstallBindings(Container& container) const {
    using namespace leaderboard_bundle;

    container.Bind<LeaderboardEligibilityService>().As<ILeaderboardEligibilityService>();
    // The check is immediate, so its answer is wrapped in a finished task to fit the bundle's
    // asynchronous signature.
    container.BindValue(GetLeaderboardUserEligibilityFunc([&container](const CancellationToken&) {
        return FromResult(container.Resolve<ILeaderboardEligibilityService>().IsEligibleToAccessLeaderboard());
    }));
    // Each language has its own levels, hence its own seasons.
    container.BindValue(GetFiltersFunc([&container] {
        return std::vector<backend::Filter>{{"lg", container.Resolve<framework::ILocalizationManager>().GetLanguage()}};
    }));
    // The default name is derived from the user id, so players without a name can be told apart by
    // more than an empty row.
    container.BindValue(
        GetUserDisplayNameIfEmptyFunc([&container](const backend::UserInfo& user, const CancellationToken&) {
            return FromResult(container.Resolve<ProfileDefaultUserInfoService>().GetDefaultProfileName(user.UserId));
        }));
    container.BindValue(GetUserDisplayNameIfBadBehaviourFunc([&container](const backend::UserInfo& user,
                                                                          const CancellationToken&) {
        return FromResult(container.Resolve<ProfileDefaultUserInfoService>().GetBadBehaviourProfileName(user.UserId));
    }));

    // The rule of the name popup: nothing from the server is kept or shown longer than a player may choose.
    container.BindValue(backend::GetUserNameMaxLengthFunc(
        [&container] { return container.Resolve<ProfileUserInfoService>().MaxUserNameLength(); }));

    container.BindValue(backend::GetAvatarOrDefaultFunc([&container](const std::string& id, const CancellationToken&) {
        return FromResult(AvatarOrDefault(container.Resolve<IAssets>(), id));
    }));

    // The bundle's own services go in here; the two decorators below then stand in front of what
    // is bound under those interfaces.
    container.Install<BundleDefaultInstaller>(true);
    container.Decorate<IClientBundleUserService, TessaryClientBundleUserService>();
    container.Decorate<backend::ILeaderboardServiceConfig, LeaderboardTimeOutDecorator>();
    // These two are bound under their own types instead of decorating an interface, so a class
    // must ask for them by type to get their caches.
    container.Bind<TessaryLeaderboardStatusService>();
    container.Bind<TessaryLeaderboardBundleConfiguration>();
}

}  // namespace tessary::leaderboard
