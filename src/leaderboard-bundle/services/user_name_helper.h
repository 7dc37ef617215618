#pragma once

#include <string>

#include "leaderboard-bundle/services/delegates.h"

namespace tessary::leaderboard_bundle::UserNameHelper {

/// The name to show in a list. A name flagged as rude is shown only to its owner.
inline Task<std::string> GetUserName(GetUserDisplayNameIfEmptyFunc getUserDisplayNameIfEmptyFunc,
                                     GetUserDisplayNameIfBadBehaviourFunc getUserDisplayNameIfBadBehaviourFunc,
                                     std::string currentUserId, backend::UserInfo userInfo, CancellationToken token) {
    if (userInfo.Name.empty()) co_return co_await getUserDisplayNameIfEmptyFunc(userInfo, token);
    if (!userInfo.IsBadBehaviour || userInfo.UserId == currentUserId) co_return userInfo.Name;
    co_return co_await getUserDisplayNameIfBadBehaviourFunc(userInfo, token);
}

}  // namespace tessary::leaderboard_bundle::UserNameHelper
