/*
 * Adds to a ranking what its score entries lack: names and pictures from the users' profiles, and
 * the reward text of each rank. The profiles are indexed by id, so the order of the reply does not
 * matter.
 */
#include "leaderboard-bundle/ranked-list/ranked_users.h"

#include "leaderboard-bundle/services/user_name_helper.h"
#include "platform/text/format.h"

namespace tessary::leaderboard_bundle {

Task<std::vector<ShownUser>> ShownUserResolver::ResolveAsync(std::vector<std::string> userIds,
                                                             CancellationToken token) {
    const std::string playerId = authenticationService->GetUserId();
    const auto reply = co_await userService->GetUsersInfoAsync(authenticationService->GetGameId(), userIds, token);
    std::map<std::string, backend::UserInfo> profiles;
    for (const backend::UserInfo& profile : reply.Users) profiles[profile.UserId] = profile;

    std::vector<Task<std::string>> names;
    for (const std::string& id : userIds) {
        // A user whom the reply left out gets an empty profile here. Setting the id gives the name
        // delegates something to show. References into a std::map stay valid while later users are
        // inserted.
        backend::UserInfo& profile = profiles[id];
        profile.UserId = id;
        names.push_back(UserNameHelper::GetUserName(*getUserDisplayNameIfEmptyFunc,
                                                    *getUserDisplayNameIfBadBehaviourFunc, playerId, profile, token));
    }
    // Every name must be ready before Result() is read below.
    co_await WhenAll(std::vector<Task<>>(names.begin(), names.end()));

    std::vector<ShownUser> users;
    for (size_t i = 0; i < userIds.size(); ++i) users.push_back({names[i].Result(), profiles[userIds[i]].Picture});
    co_return users;
}

Task<std::map<int, std::string>> GetRewardTableAsync(backend::ILeaderboardService* leaderboardService,
                                                     std::string gameId, std::optional<int> rewardConfigurationId,
                                                     CancellationToken token) {
    std::map<int, std::string> table;
    if (!rewardConfigurationId) co_return table;

    const auto reply = co_await leaderboardService->GetRewardConfigurationAsync(gameId, *rewardConfigurationId, token);
    for (const backend::RewardItem& item : reply.RewardItems) {
        // emplace keeps the existing entry and reports false for a known rank, so ranks 1, 2, 2
        // throw at the third item.
        if (!table.emplace(item.Rank, item.Reward).second)
            throw std::invalid_argument(Format("Rank {0} has two rewards", item.Rank));
    }
    co_return table;
}

}  // namespace tessary::leaderboard_bundle
