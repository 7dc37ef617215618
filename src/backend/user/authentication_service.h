#pragma once

#include <stdexcept>
#include <string>

#include "backend/user/login_records.h"
#include "platform/reactive/observable.h"

namespace tessary::backend {

struct UserNotAuthenticatedException : std::runtime_error {
    UserNotAuthenticatedException() : std::runtime_error("The user is not authenticated.") {}
};

/// One signal for each successful login; a late subscriber receives the earlier ones too.
struct IUserAuthenticatedStream : IObservable<Unit> {};

/// Keeps the session of the last successful login, which every other client sends. A login that fails leaves it.
class IAuthenticationService {
public:
    virtual ~IAuthenticationService() = default;

    /// These three throw UserNotAuthenticatedException before any login.
    virtual std::string GetGameId() const = 0;
    virtual std::string GetUserId() const = 0;
    virtual std::string GetUserToken() const = 0;

    /// The guest login.
    virtual Task<LoginResponse> LoginAsync(std::string gameId, std::string userGameId, CancellationToken token) = 0;

    /// The login status in these replies is for the caller to judge.
    virtual Task<GoogleLoginResponse> GoogleLoginAsync(std::string gameId, std::string googleToken,
                                                       CancellationToken token) = 0;
    virtual Task<AppleLoginResponse> AppleLoginAsync(std::string gameId, std::string appleToken,
                                                     CancellationToken token) = 0;
    virtual Task<AppleQuickLoginResponse> AppleQuickLoginAsync(std::string gameId, std::string appleId,
                                                               std::string quickToken, CancellationToken token) = 0;
};

}  // namespace tessary::backend
