#pragma once

#include <string_view>

namespace tessary {
class Container;
}

namespace tessary::leaderboard_bundle {

struct PackageVersion {
    static constexpr std::string_view Version = "2.6.1";
};

/// Binds the bundle's four services, the backend clients under them, and a default for each delegate not yet bound.
struct BundleDefaultInstaller {
    /// Otherwise the staging backend.
    bool IsProductionEnvironment;

    void InstallBindings(Container& container) const;
};

}  // namespace tessary::leaderboard_bundle
