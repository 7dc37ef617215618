#pragma once

namespace tessary {
class Container;
}

namespace tessary::leaderboard {

/// The promotion of other games on the home menu, and `IObservable<CrossPromoVisibility>`, which replays.
struct CrossPromoInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::leaderboard
