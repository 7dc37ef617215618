#pragma once

namespace tessary::meta {

/// Only outside production.
class IDebugConsoleAchievementsController {
public:
    virtual ~IDebugConsoleAchievementsController() = default;
    /// The first collected tier of each kind can be collected again.
    virtual void SetCompletedAchievementsAsNonCollected() = 0;
};

}  // namespace tessary::meta
