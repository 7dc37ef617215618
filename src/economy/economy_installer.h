#pragma once

namespace tessary {
class Container;
}

namespace tessary::economy {

struct GameRewardableInstaller {
    void InstallBindings(Container& container) const;
};

struct CurrenciesGameInstaller {
    void InstallBindings(Container& container) const;
};

struct DiscountStatusInstaller {
    void InstallBindings(Container& container) const;
};

/// What the player sees of the economy: the coin counter and the reward overlay.
struct AnimationRewardsInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::economy
