#pragma once

#include "gameplay-model/effects/word_preview.h"
#include "platform/geometry.h"
#include "platform/tween/tween.h"

// What the in-game screen shows above the grid, as the gameplays drive it.
namespace tessary::ingame {

class IInGameTitleController {
public:
    virtual ~IInGameTitleController() = default;
    /// The level's number in the header.
    virtual void SetVisible(bool visible) = 0;
    /// The zone of the sub-theme and the words to find.
    virtual void SetBackgroundVisible(bool visible) = 0;
    /// Both together.
    virtual Tween FadeTitle(bool fadeIn, double duration) = 0;
};

struct StarFound {
    int CurrentLevelLevelStarsFound = 0;
};

/// A gain counts at once; the number on screen follows when the star has landed.
class IStarsWonController {
public:
    virtual ~IStarsWonController() = default;
    virtual int TotalStarCount() const = 0;
    /// For a word of the grid. The star flies from this point of the world.
    virtual Tween GainStarAnimation(Vec2 position) = 0;
    virtual Tween GainBonusStarAnimation() = 0;
};

/// The bubble that spells the word being traced. It is hidden while the word is empty.
class IWordSearchWordPreview : public gameplay_model::IWordPreview {
public:
    virtual void SetBackGroundColor(Color color) = 0;
};

class IInGameCongratulationController {
public:
    virtual ~IInGameCongratulationController() = default;
    /// Ignored until two seconds after the previous title has gone.
    virtual void LaunchCongratulationsTextAndTimeline() = 0;
};

}  // namespace tessary::ingame
