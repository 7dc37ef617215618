#pragma once

namespace tessary {
class Container;
}

namespace tessary::debug {

/// The cheats, their options and the panel. Every build installs it; the panel opens only outside production.
struct TessaryDebugConsoleInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::debug
