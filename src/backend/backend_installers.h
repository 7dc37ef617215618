#pragma once

#include "backend/http/service_config.h"

namespace tessary {
class Container;
}

// Each installer binds one client with its caches and their settings for `Target`. The first one also binds the HTTP
// and the authentication service, which all clients share. The text bound as ParentPackageVersionId is the caller's.
namespace tessary::backend {

struct UserServiceInstaller {
    Environment Target;
    void InstallBindings(Container& container) const;
};

struct LeaderboardServiceInstaller {
    Environment Target;
    void InstallBindings(Container& container) const;
};

struct TeamServiceInstaller {
    Environment Target;
    void InstallBindings(Container& container) const;
};

struct TeamLeaderboardServiceInstaller {
    Environment Target;
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::backend
