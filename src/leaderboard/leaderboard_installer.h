#pragma once

namespace tessary {
class Container;
}

namespace tessary::leaderboard {

/// The whole leaderboard: the backend, the menu and its popups, the three buttons and the notifications.
struct LeaderboardGameServicesInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::leaderboard
