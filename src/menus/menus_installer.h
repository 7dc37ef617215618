#pragma once

namespace tessary {
class Container;
}

namespace tessary::menus {

/// The menu state machine, the routes of the main road, the level streams and the back key.
struct TransitionInstaller {
    void InstallBindings(Container& container) const;
};

/// The popup queue, its canvas and backdrop, and the shared choice and notice layouts.
struct PopupInstaller {
    void InstallBindings(Container& container) const;
};

/// The home menu with its buttons and its burger menu.
struct SplashMenuInstaller {
    void InstallBindings(Container& container) const;
};

/// The options, the language panel and the outgoing links.
struct OptionsMenuInstaller {
    void InstallBindings(Container& container) const;
};

struct RateApplicationInstaller {
    void InstallBindings(Container& container) const;
};

struct ShopMenuInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::menus
