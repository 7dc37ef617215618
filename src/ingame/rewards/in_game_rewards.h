#pragma once

namespace tessary {
class Container;
}

namespace tessary::ingame {

/// The tutorial that points, once, at the gift in the header.
class IInGameRewardsTutorialController {
public:
    virtual ~IInGameRewardsTutorialController() = default;
    virtual bool IsDisplayingTutorial() const = 0;
    virtual void SetTutorialShown(bool shown) = 0;
};

/// The header's rewards icon, and its popup of everything that the player can collect or work towards.
struct InGameRewardsPopupInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::ingame
