#pragma once

// The places where the game itself offers a video.
namespace tessary::ads {

enum class InGameRewardedAdDisplayState {
    Invisible = 0,
    TransitioningToVisible = 1,
    Visible = 2,
    TransitioningToInvisible = 3
};

/// Where the in-game video button is in its coming and going.
struct InGameRewardedAdDisplayStatus {
    InGameRewardedAdDisplayState Status{};
};

class IInGameRewardedAdTutorialController {
public:
    virtual ~IInGameRewardedAdTutorialController() = default;
    virtual bool IsDisplayingTutorial() const = 0;
    virtual void SetTutorialShown(bool shown) = 0;
};

class IEndGameStarMultiplierTutorial {
public:
    virtual ~IEndGameStarMultiplierTutorial() = default;
    virtual void SetTutorialShown(bool shown) = 0;
};

}  // namespace tessary::ads
