/*
 * Wires the bundle into the container: the backend clients of one environment, the two season
 * caches, the managers of stored logins, the service behind the four client interfaces, and the
 * default delegates. The defaults come last and give way to what is already bound, so a game's own
 * delegates count only if they are bound before InstallBindings runs.
 */
#include "leaderboard-bundle/installers/bundle_default_installer.h"

#include "backend/backend_installers.h"
#include "backend/http/service_tags.h"
#include "framework/cache/cache_installer.h"
#include "leaderboard-bundle/services/internal/client_bundle_service.h"
#include "leaderboard-bundle/services/internal/stored_login_managers.h"
#include "platform/device/device.h"

namespace tessary::leaderboard_bundle {
namespace {

using Seasons = GetAllCurrentSeasonsInfoResult;

// The comment on IClientBundleConfigurationService promises callers these ten minutes, so change
// both together.
constexpr framework::SingleItemCacheConfig<Seasons> CurrentSeasonsInfoCacheConfig{TimeSpan::FromMinutes(10)};

// Looks for a binding of TDelegate itself and leaves an existing one alone, which lets the game
// replace one default and keep the others.
template <class TDelegate, class Function>
void BindDefault(Container& container, Function function) {
    if (!container.HasBinding<TDelegate>()) container.BindValue(TDelegate(std::move(function)));
}

void BindDefaultDelegates(Container& container) {
    // Shows the player's id both for an empty name and for a name of bad behaviour.
    const auto userId = [](const backend::UserInfo& user, const CancellationToken&) { return FromResult(user.UserId); };
    const auto everybody = [](const CancellationToken&) { return FromResult(true); };

    // The device is resolved when the delegate is called, not here, so IDevice need not be bound
    // yet. The lambda holds the container by reference, so the container must outlive the
    // delegate.
    BindDefault<GetGameIdFunc>(container,
                               [&container] { return container.Resolve<IDevice>().ApplicationIdentifier(); });
    BindDefault<GetUserGameIdFunc>(container, [&container] { return container.Resolve<IDevice>().UniqueIdentifier(); });
    BindDefault<GetUserDisplayNameIfEmptyFunc>(container, userId);
    BindDefault<GetUserDisplayNameIfBadBehaviourFunc>(container, userId);
    BindDefault<GetTeamDisplayNameIfEmptyFunc>(
        container, [](const backend::TeamMinimalInfo& team, const CancellationToken&) { return FromResult(team.Id); });
    BindDefault<GetTeamLeaderboardMemberRewardsFunc>(
        container, [](const CancellationToken&) { return FromResult(std::map<int, std::string>()); });
    BindDefault<GetFiltersFunc>(container, [] { return std::vector<backend::Filter>(); });
    BindDefault<GetLeaderboardUserEligibilityFunc>(container, everybody);
    BindDefault<GetTeamUserEligibilityFunc>(container, everybody);
}

}  // namespace

void BundleDefaultInstaller::InstallBindings(Container& container) const {
    // Chosen once for all four installers, so that the clients cannot end up in different
    // environments.
    const auto environment = IsProductionEnvironment ? backend::Environment::Prod : backend::Environment::Stage;
    container.Install<backend::UserServiceInstaller>(environment);
    container.Install<backend::LeaderboardServiceInstaller>(environment);
    container.Install<backend::TeamServiceInstaller>(environment);
    container.Install<backend::TeamLeaderboardServiceInstaller>(environment);
    // The id sets this version apart from other strings in the container.
    container.BindValue(std::string(PackageVersion::Version)).WithId(backend::ParentPackageVersionId);

    container.BindValue(CurrentSeasonsInfoCacheConfig);
    // The two caches have the same type and differ only by id, so a consumer has to name the one
    // it wants.
    for (const char* id : {IndividualCurrentSeasonsCacheId, TeamCurrentSeasonsCacheId}) {
        container.Bind<framework::SingleItemCache<Seasons>>().As<framework::ISingleItemCache<Seasons>>().WithId(id);
    }

    container.Bind<LastLoginTypeManager>().As<ILastLoginTypeManager>();
    container.Bind<LastLinkTypesManager>().As<ILastLinkTypesManager>();
    container.Bind<AppleQuickTokenManager>().As<IAppleQuickTokenManager>();
    BindController<ClientBundleService, IClientBundleConfigurationService, IClientBundleUserService,
                   IClientBundleIndividualLeaderboardService, IClientBundleTeamService>(container);
    BindDefaultDelegates(container);
}

}  // namespace tessary::leaderboard_bundle
