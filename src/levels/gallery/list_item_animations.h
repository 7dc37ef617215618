#pragma once

#include <map>
#include <string>

#include "platform/reactive/subject.h"

namespace tessary::levels {

enum class AnimationType {
    LevelUnlockRewardedAd = 101,
    LevelUnlockCompletedRequiredLevels = 102,
    LevelCompleted = 103,
    DisplayLevelListLeftToRight = 104,
    HideLevelListLeftToRight = 105,
    DisplayLevelListRightToLeft = 106,
    HideLevelListRightToLeft = 107,
    CategoryCompleted = 202,
    SwipeCarouselLeftToRight = 301,
    SwipeCarouselRightToLeft = 302,
    ShowCarousel = 303,
    HideCarousel = 304,
};

struct AnimationItem {
    /// Of a level or a category, or the key of the carousel or of a page.
    std::string Id;
    levels::AnimationType AnimationType{};

    bool operator==(const AnimationItem&) const = default;
};

/// The animations that wait for their item to be on screen, by its id.
using QueuedAnimations = std::map<std::string, AnimationType>;

/// Turns what happens in the game into the animations that the gallery should play.
class IListItemAnimationsController {
public:
    virtual ~IListItemAnimationsController() = default;
    /// Notifies of every request, even of one that equals the last.
    virtual const IReadOnlyReactiveProperty<AnimationItem>& LastAnimationItem() const = 0;
    virtual void ShowCarousel() = 0;

    /// Only those made from now on.
    Observable<AnimationItem> Requests() const { return LastAnimationItem().Skip(1); }
};

}  // namespace tessary::levels
