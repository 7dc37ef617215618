/*
 * Declares the clients for logins and for player profiles, which each send requests through a
 * ServiceClient of their own. AuthenticationService owns the session, and UserService asks it for
 * the player's id when a changed profile has to leave the cache. Profiles from the server pass
 * through Bounded before they reach the cache or a caller, while cached ones are returned as
 * stored.
 */
#pragma once

#include <optional>
#include <string>

#include "backend/http/internal/service_client.h"
#include "backend/user/authentication_service.h"
#include "backend/user/user_service.h"
#include "framework/cache/cache.h"
#include "platform/device/device.h"
#include "platform/reactive/subject.h"

namespace tessary::backend {

using UserServiceClient = ServiceClient<IUserServiceConfig, user_service::ResponseBaseStatus>;

class AuthenticationService final : public IAuthenticationService, public IUserAuthenticatedStream {
public:
    std::string GetGameId() const override { return Current().GameId; }
    std::string GetUserId() const override { return Current().UserId; }
    std::string GetUserToken() const override { return Current().UserToken; }

    Task<LoginResponse> LoginAsync(std::string gameId, std::string userGameId, CancellationToken token) override;
    Task<GoogleLoginResponse> GoogleLoginAsync(std::string gameId, std::string googleToken,
                                               CancellationToken token) override;
    Task<AppleLoginResponse> AppleLoginAsync(std::string gameId, std::string appleToken,
                                             CancellationToken token) override;
    Task<AppleQuickLoginResponse> AppleQuickLoginAsync(std::string gameId, std::string appleId, std::string quickToken,
                                                       CancellationToken token) override;

    rx::Source AsSource() const override;

private:
    // Replaced as a whole, so that a user id is never paired with the token of another login.
    struct Session {
        std::string GameId;
        std::string UserId;
        std::string UserToken;
    };

    const Session& Current() const;

    // TRequest needs GameId and DeviceId, and TReply needs UserId and UserToken. The body can stay
    // in the source file because the calls to it are there.
    template <class TReply, class TRequest>
    Task<TReply> LogIn(const char* path, TRequest request, CancellationToken token);

    // Empty until the first successful login; a later failure does not clear it.
    std::optional<Session> session;
    // Successful logins so far, which is the number of signals to replay to a new subscriber.
    int logins = 0;
    Subject<> userAuthenticatedSubject;
    UserServiceClient client;
    Inject<IDevice> device;
};

class UserService final : public IUserService {
public:
    Task<GetServerStatusResponse> GetServerStatusAsync(std::string gameId, CancellationToken token) override;
    Task<GetUserInfoResponse> GetUserInfoAsync(std::string gameId, std::string userId,
                                               CancellationToken token) override;
    Task<GetUsersInfoResponse> GetUsersInfoAsync(std::string gameId, std::vector<std::string> userIds,
                                                 CancellationToken token) override;
    Task<SetUserInfoResponse> SetUserNameAsync(std::string gameId, std::string name, CancellationToken token) override;
    Task<SetUserInfoResponse> SetUserPictureAsync(std::string gameId, std::string picture,
                                                  CancellationToken token) override;

private:
    // The ids come last so that the game id and the token can be bound first, which leaves the
    // function of ids that the cache lookup takes.
    Task<std::vector<UserInfo>> FetchProfiles(std::string gameId, CancellationToken token,
                                              std::vector<std::string> userIds);
    // Awaits the change and passes its reply on; if the request throws, the cache is left alone.
    Task<SetUserInfoResponse> ForgetOwnProfileOnSuccess(Task<SetUserInfoResponse> change);
    /// What the game keeps and shows of a profile that the server sent.
    UserInfo Bounded(const UserInfo& received) const;

    UserServiceClient client;
    Inject<framework::ICache<UserInfo>> cache;
    Inject<IAuthenticationService> authenticationService;
    // Asked again for each received profile, so a new limit applies from the next one.
    Inject<GetUserNameMaxLengthFunc> userNameMaxLength;
};

}  // namespace tessary::backend
