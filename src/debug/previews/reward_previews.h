#pragma once

namespace tessary {
class Container;
}

namespace tessary::debug {

/// Each grants its currencies or its discount at once, and plays its reveal three seconds later, which leaves time to
/// close the panel. A new preview cancels the one before. Avatars are only shown.
class IDebugConsoleAnimationRewards {
public:
    virtual ~IDebugConsoleAnimationRewards() = default;

    virtual void Coins() = 0;
    virtual void GiftCoins() = 0;
    virtual void Reveal() = 0;
    virtual void Hint() = 0;
    virtual void TripleHint() = 0;
    // With `discount`, the gift is a minute's discount on the bonus instead of the bonus.
    virtual void GiftReveal(bool discount) = 0;
    virtual void GiftHint(bool discount) = 0;
    virtual void GiftTripleHint(bool discount) = 0;
    virtual void TripleStars() = 0;
    virtual void BonusWord() = 0;
    /// The treasure chest.
    virtual void Coffre() = 0;

    virtual void AvatarsSolo() = 0;
    virtual void AvatarsDuo() = 0;
    virtual void AvatarsQuad() = 0;
    /// The welcome pack.
    virtual void AvatarsWP() = 0;
    virtual void AvatarsGold() = 0;

    virtual void Bundle3Bonus() = 0;
    virtual void Bundle2Bonus() = 0;
    virtual void Bundle1Bonus() = 0;
    virtual void Bundle1BonusNoCoin() = 0;
};

struct RewardPreviewsInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::debug
