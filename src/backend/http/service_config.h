#pragma once

#include <string>

#include "platform/text/date_time.h"

namespace tessary {
struct Settings;
}

namespace tessary::backend {

enum class Environment { Dev, Local, Stage, Prod };

/// The leaderboard host also serves the teams; the user host also serves cross-promotion.
enum class Host { User, Leaderboard };

/// The setting "services.url" when it is set, else the one for this host, such as "services.user.prod".
std::string AddressOf(Host host, Environment environment, const Settings& settings);

/// Read anew for every call.
class IServiceConfig {
public:
    virtual ~IServiceConfig() = default;
    /// Scheme and host, with no trailing slash.
    virtual std::string EndpointBaseUrl() const = 0;
    virtual TimeSpan ResponseTimeout() const = 0;

    std::string ToString() const;
};

struct IUserServiceConfig : IServiceConfig {};
struct ILeaderboardServiceConfig : IServiceConfig {};
struct ITeamServiceConfig : IServiceConfig {};
struct ITeamLeaderboardServiceConfig : IServiceConfig {};

inline constexpr TimeSpan DefaultResponseTimeout = TimeSpan::FromSeconds(30);

}  // namespace tessary::backend
