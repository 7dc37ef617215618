#pragma once

#include "framework/core/result.h"
#include "platform/tasks/task.h"

namespace tessary {
class Container;
}

namespace tessary::leaderboard {

/// Opens the profile menu, which always leaves towards the home menu.
struct WantToGoToProfileFromLeaderboardMenu {};

/// Asks the player for a name, then gives the welcome pack of avatar fragments.
class IProfileSetNameThenWelcomePackTutorialService {
public:
    virtual ~IProfileSetNameThenWelcomePackTutorialService() = default;

    /// Done once the name is accepted, even if the pack fails. An error is the caller's to show; a popup that the
    /// player declined is none, and the tutorial is offered again on his next visit.
    virtual Task<Result<Exception>> ShowSetNamePopupThenReward(CancellationToken token) = 0;
    virtual bool TutorialAlreadyShown() const = 0;
    virtual void SetTutorialAlreadyShown() = 0;
};

class IDebugConsoleProfileTutorialService {
public:
    virtual ~IDebugConsoleProfileTutorialService() = default;
    virtual void SetTutorialShown(bool value) = 0;
};

/// The player's identity, the profile menu with its popups, and the profile button of the home menu.
struct ProfileMenuInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::leaderboard
