#pragma once

#include "platform/tasks/task.h"
#include "platform/text/date_time.h"

// What other features contribute to the end-of-level menu, which calls them in its own order.
namespace tessary::endgame {

class IEndGameLeaderboardSection {
public:
    virtual ~IEndGameLeaderboardSection() = default;
    virtual void Reset() = 0;
    /// The menu does not open before this has ended.
    virtual Task<> UpdateLeaderboardInfo(CancellationToken token) = 0;
    /// Whether a period is running, so that stars fly to the button too.
    virtual bool LeaderboardActive() const = 0;
    /// Of the running period, in local time.
    virtual DateTime PeriodEndDate() const = 0;
    virtual Task<> PrepareLeaderboardButton(bool animate, CancellationToken token) = 0;
    /// Shows the player's rank at once, if there is one.
    virtual void ShowLeaderboardRank() = 0;
    /// After the stars were multiplied.
    virtual Task<> UpdateLeaderboardRank(CancellationToken token) = 0;
    virtual Task<> WaitForLeaderboardButton(CancellationToken token) = 0;
    /// Shows the tutorials that are due; true when one ended with a press of the button.
    virtual Task<bool> ShowDueTutorial(CancellationToken token) = 0;
};

class IEndGameStarMultiplierSection {
public:
    virtual ~IEndGameStarMultiplierSection() = default;
    virtual void Reset() = 0;
    virtual void UpdateVisualState(int starScoreAtEndGameEnter) = 0;
    virtual bool FreeStarMultiplierActive() const = 0;
    virtual Task<> WaitForStarMultiplier(CancellationToken token) = 0;
    /// True when the video was watched to its end.
    virtual Task<bool> ShowRewardedForDoubleTripleStar(CancellationToken token) = 0;
    /// Books the extra stars.
    virtual void HandleStarMultiplier(int starsScore) = 0;
    /// Turns the button into the count of the extra stars, while these fly to the bars.
    virtual Task<> ShowRewardedStars(int stars, bool starBoosterActive, CancellationToken token) = 0;
    /// True when it was due and ended with a press of the button.
    virtual Task<bool> ShowDueTutorial(CancellationToken token) = 0;
};

class IEndGameMissionSection {
public:
    virtual ~IEndGameMissionSection() = default;
    virtual void Reset() = 0;
    virtual void Setup() = 0;
    virtual Task<> WaitForMissionButton(CancellationToken token) = 0;
    /// True when it was due and ended with a press of the button.
    virtual Task<bool> ShowDueTutorial(CancellationToken token) = 0;
};

/// The mascot who tells what unlocks next.
class IEndGameBrainySection {
public:
    virtual ~IEndGameBrainySection() = default;
    virtual void Reset() = 0;
    virtual Task<> InstantiateBrainy(CancellationToken token) = 0;
    /// He leaves while a popup covers the menu.
    virtual Task<> HandleBrainyVisibility(bool visible, CancellationToken token) = 0;
    virtual Task<> HideBrainyAndDestroy(CancellationToken token) = 0;
};

}  // namespace tessary::endgame
