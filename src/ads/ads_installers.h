#pragma once

namespace tessary {
class Container;
}

namespace tessary::ads {

/// For the app-wide container: the adapter and the services, which outlive a change of language as the SDK does.
/// It needs the two SDKs, which `DesktopAdSdkInstaller` binds on a desktop.
struct ProjectAdsInstaller {
    void InstallBindings(Container& container) const;
};

/// Starts the SDK, shows what the game asks for, and gives each request its one result.
struct OrvanePackageAdsInstaller {
    void InstallBindings(Container& container) const;
};

/// The game's own rules: from when each format loads, where banners show and how often interstitials come.
struct AdInstaller {
    void InstallBindings(Container& container) const;
};

/// The in-game video button with its tutorial, the post-shop offer and the end-of-level star multiplier.
struct AdOffersInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::ads
