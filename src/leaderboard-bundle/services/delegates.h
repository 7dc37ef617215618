#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "backend/leaderboard/filters.h"
#include "backend/team/team_records.h"
#include "backend/user/profile_records.h"
#include "platform/tasks/task.h"

// How the game tells the bundle who it is and what its player may do. Each is a type of its own, so that it can be
// bound; the installer supplies the default named here for any that the game has not bound before it.
namespace tessary::leaderboard_bundle {

/// The application's identifier.
struct GetGameIdFunc : std::function<std::string()> {
    using function::function;
};

/// Names the guest. The device's identifier.
struct GetUserGameIdFunc : std::function<std::string()> {
    using function::function;
};

/// The user's id.
struct GetUserDisplayNameIfEmptyFunc : std::function<Task<std::string>(backend::UserInfo, CancellationToken)> {
    using function::function;
};

/// The user's id.
struct GetUserDisplayNameIfBadBehaviourFunc : std::function<Task<std::string>(backend::UserInfo, CancellationToken)> {
    using function::function;
};

/// The team's id.
struct GetTeamDisplayNameIfEmptyFunc : std::function<Task<std::string>(backend::TeamMinimalInfo, CancellationToken)> {
    using function::function;
};

/// The reward text of each member rank. None.
struct GetTeamLeaderboardMemberRewardsFunc : std::function<Task<std::map<int, std::string>>(CancellationToken)> {
    using function::function;
};

/// The facts that choose the player's seasons. None.
struct GetFiltersFunc : std::function<std::vector<backend::Filter>()> {
    using function::function;
};

using GetUserEligibilityFunc = std::function<Task<bool>(CancellationToken)>;

/// Everybody is eligible.
struct GetLeaderboardUserEligibilityFunc : GetUserEligibilityFunc {
    using function::function;
};

/// Everybody is eligible.
struct GetTeamUserEligibilityFunc : GetUserEligibilityFunc {
    using function::function;
};

}  // namespace tessary::leaderboard_bundle
