/*
 * Declares three stateless installers, each of which adds one group of end-of-level bindings to
 * the container it is given.
 */
#pragma once

namespace tessary {
class Container;
}

namespace tessary::endgame {

struct EndGameRewardInstaller {
    void InstallBindings(Container& container) const;
};

struct EndGameMenuInstaller {
    void InstallBindings(Container& container) const;
};

struct TreasureChestInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::endgame
