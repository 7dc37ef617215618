/*
 * Binds the backend clients for one target environment, with the caches and retry processors that
 * some of them need. The constant tables hold a value per environment, and the bind helpers pick
 * the target's column when an installer runs, so nothing looks the environment up again later.
 * Each installer first binds its client, which brings in the shared HTTP and authentication
 * services if they are not there yet, and then its cache or its retries.
 */
#include "backend/backend_installers.h"

#include "backend/leaderboard/internal/leaderboard_client.h"
#include "backend/team/internal/team_clients.h"
#include "backend/user/internal/user_clients.h"
#include "framework/cache/cache_installer.h"
#include "platform/settings.h"
#include "platform/storage/data_folder.h"

namespace tessary::backend {
namespace {

template <class T>
struct PerEnvironment {
    // The tables fill these by position, so the order matters: {200, 5, 200, 200} gives Local the
    // 5.
    T Dev, Local, Stage, Prod;

    T operator[](Environment environment) const {
        switch (environment) {
            case Environment::Dev: return Dev;
            case Environment::Local: return Local;
            case Environment::Stage: return Stage;
            case Environment::Prod: break;
        }
        // Prod comes here by leaving the switch, and so would a value outside the enum, which
        // keeps the function returning on every path.
        return Prod;
    }
};

struct CacheTable {
    PerEnvironment<int> Size;
    PerEnvironment<int> LifetimeMinutes;
    // A table that leaves this out gets false for all four environments.
    PerEnvironment<bool> IsEncrypted{};
};

constexpr CacheTable UserInfoCache{.Size = {200, 5, 200, 200}, .LifetimeMinutes = {5, 1, 5, 180}};
constexpr CacheTable TeamInfoCache{.Size = {50, 20, 50, 300}, .LifetimeMinutes = {5, 1, 5, 180}};
// In Prod an entry lives 30 minutes and the retry interval is 30 seconds, so 60 intervals fit into
// its life. A change to one table shifts that ratio.
constexpr CacheTable RetryCache{
    .Size = {100, 100, 100, 100}, .LifetimeMinutes = {10, 10, 30, 30}, .IsEncrypted = {true, false, true, true}};
constexpr PerEnvironment<int> SaveSeconds{30, 5, 30, 30};
constexpr PerEnvironment<int> RetrySeconds{5, 5, 30, 30};

template <class Interface>
class ServiceConfig final : public Interface {
public:
    ServiceConfig(Host host, Environment environment) : host(host), environment(environment) {}

    // The address is worked out at each call, from the injected settings, and not in the
    // constructor.
    std::string EndpointBaseUrl() const override { return AddressOf(host, environment, *settings); }
    TimeSpan ResponseTimeout() const override { return DefaultResponseTimeout; }

private:
    Host host;
    Environment environment;
    Inject<Settings> settings;
};

template <class TService, class Interface, class TConfig>
void BindClient(Container& container, Host host, Environment environment) {
    // Several installers may run on one container, in any order, so the shared services are bound
    // by whichever comes first and skipped by the rest.
    if (!container.HasBinding<IHttpService>()) container.Bind<HttpService>().As<IHttpService>();
    if (!container.HasBinding<IAuthenticationService>()) {
        container.Bind<AuthenticationService>().As<IAuthenticationService, IUserAuthenticatedStream>();
    }
    container.Bind<ServiceConfig<TConfig>>(host, environment).template As<TConfig>();
    container.Bind<TService>().template As<Interface>();
}

template <class TItem>
void BindCache(Container& container, const CacheTable& table, std::string_view fileName, Environment environment) {
    // The config type carries the item type, so several caches can live in one container without
    // sharing settings. For UserInfo in Local that means 5 items, kept for 1 minute and saved
    // every 5 seconds. The environment is part of the path, so two environments do not read each
    // other's files.
    container.BindValue(framework::CacheConfig<TItem>{
        .Size = table.Size[environment],
        .ItemLifetime = TimeSpan::FromMinutes(table.LifetimeMinutes[environment]),
        .PersistentFilePath =
            PersistentDataPath(Format("orvane-cache/{0}/{1}", ToLower(EnumName(environment)), fileName)),
        .PersistenceEnabled = true,
        .SaveInterval = TimeSpan::FromSeconds(SaveSeconds[environment]),
        .EncryptionEnabled = table.IsEncrypted[environment]});
    container.Install<framework::CacheInstaller<TItem>>();
}

template <class TEntry, class TProcessor>
void BindRetries(Container& container, std::string_view fileName, Environment environment) {
    BindCache<TEntry>(container, RetryCache, fileName, environment);
    container.BindValue(
        RetryProcessorConfig<TEntry>{.RetryInterval = TimeSpan::FromSeconds(RetrySeconds[environment])});
    BindController<TProcessor>(container);
}

}  // namespace

void UserServiceInstaller::InstallBindings(Container& container) const {
    BindClient<UserService, IUserService, IUserServiceConfig>(container, Host::User, Target);
    BindCache<UserInfo>(container, UserInfoCache, "user-info.json", Target);
}

void LeaderboardServiceInstaller::InstallBindings(Container& container) const {
    BindClient<LeaderboardService, ILeaderboardService, ILeaderboardServiceConfig>(container, Host::Leaderboard,
                                                                                   Target);
    BindRetries<AddScoreInfo, AddScoreRetryProcessor>(container, "add-score-retry-info.json", Target);
}

void TeamServiceInstaller::InstallBindings(Container& container) const {
    // The team client talks to the leaderboard host, as both leaderboard clients do.
    BindClient<TeamService, ITeamService, ITeamServiceConfig>(container, Host::Leaderboard, Target);
    BindCache<TeamMinimalInfo>(container, TeamInfoCache, "team-minimal-info.json", Target);
}

void TeamLeaderboardServiceInstaller::InstallBindings(Container& container) const {
    BindClient<TeamLeaderboardService, ITeamLeaderboardService, ITeamLeaderboardServiceConfig>(
        container, Host::Leaderboard, Target);
    BindRetries<AddTeamScoreInfo, AddTeamScoreRetryProcessor>(container, "add-team-score-retry-info.json", Target);
}

}  // namespace tessary::backend
