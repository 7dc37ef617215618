#pragma once

namespace tessary {
class Container;
}

namespace tessary::leaderboard {

/// The client bundle as this game uses it: who may compete, in which seasons, and the caches in front of it.
struct LeaderboardServicesInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::leaderboard
