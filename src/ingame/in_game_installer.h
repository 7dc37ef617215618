#pragma once

namespace tessary {
class Container;
}

namespace tessary::ingame {

/// The in-game screen and every gameplay that it can run.
struct InGameInstallerV2 {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::ingame
