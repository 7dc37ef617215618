#pragma once

#include <functional>
#include <string>
#include <vector>

#include "backend/http/server_status.h"
#include "backend/user/profile_records.h"
#include "platform/tasks/task.h"

namespace tessary::backend {

/// The longest name that a player may choose, in UTF-16 code units; the game supplies its rule. A longer name from the
/// server is cut to it before anything keeps or shows it.
struct GetUserNameMaxLengthFunc : std::function<int()> {
    using function::function;
};

/// Profiles, through a cache that outlives the process. Every failure of a request reaches the caller.
class IUserService {
public:
    virtual ~IUserService() = default;

    virtual Task<GetServerStatusResponse> GetServerStatusAsync(std::string gameId, CancellationToken token) = 0;
    virtual Task<GetUserInfoResponse> GetUserInfoAsync(std::string gameId, std::string userId,
                                                       CancellationToken token) = 0;
    /// The cached profiles come first; an unknown id has no entry.
    virtual Task<GetUsersInfoResponse> GetUsersInfoAsync(std::string gameId, std::vector<std::string> userIds,
                                                         CancellationToken token) = 0;

    /// A refused change is not a failure: the reply's flags tell why.
    virtual Task<SetUserInfoResponse> SetUserNameAsync(std::string gameId, std::string name,
                                                       CancellationToken token) = 0;
    virtual Task<SetUserInfoResponse> SetUserPictureAsync(std::string gameId, std::string picture,
                                                          CancellationToken token) = 0;
};

}  // namespace tessary::backend
