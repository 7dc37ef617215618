#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/leaderboard/leaderboard_service.h"
#include "backend/user/authentication_service.h"
#include "backend/user/user_service.h"
#include "leaderboard-bundle/services/delegates.h"
#include "platform/container/inject.h"

// What every ranked list does between the backend's reply and its rows.
namespace tessary::leaderboard_bundle {

struct ShownUser {
    std::string DisplayName;
    /// Empty without a profile.
    std::string PictureId;
};

/// A member of a list controller.
class ShownUserResolver {
public:
    /// In the order of the ids, with one request for all the profiles.
    Task<std::vector<ShownUser>> ResolveAsync(std::vector<std::string> userIds, CancellationToken token);

private:
    Inject<backend::IAuthenticationService> authenticationService;
    Inject<backend::IUserService> userService;
    Inject<GetUserDisplayNameIfEmptyFunc> getUserDisplayNameIfEmptyFunc;
    Inject<GetUserDisplayNameIfBadBehaviourFunc> getUserDisplayNameIfBadBehaviourFunc;
};

/// The reward text of each rank; empty without a configuration. A rank that is listed twice throws.
Task<std::map<int, std::string>> GetRewardTableAsync(backend::ILeaderboardService* leaderboardService,
                                                     std::string gameId, std::optional<int> rewardConfigurationId,
                                                     CancellationToken token);

/// The first entry with that id.
template <class TEntry, class Projection>
std::optional<int> StickyIndexOf(const std::vector<TEntry>& entries, const std::string& id, Projection idOf) {
    const auto found = std::ranges::find(entries, id, idOf);
    return found == entries.end() ? std::nullopt : std::optional(static_cast<int>(found - entries.begin()));
}

}  // namespace tessary::leaderboard_bundle
