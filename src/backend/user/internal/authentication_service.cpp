/*
 * Logs a player in as a guest, through Google or through Apple, and keeps the resulting session.
 * The four login methods fill a request and hand it to LogIn, which sends it, checks the reply,
 * stores the session and signals the subscribers. The getters read that session through Current
 * and return copies. AsSource lets a late subscriber catch up on earlier logins.
 */
#include "backend/user/internal/user_clients.h"

namespace tessary::backend {
namespace {

// Callers leave DeviceId empty, as LogIn fills it. The short keys are the names on the wire, so
// they cannot change with the fields.
struct LoginRequest {
    std::string GameId;
    std::string UserGameId;
    std::string DeviceId;
    void Fields(JsonFields& json) { json("gid", GameId)("ugid", UserGameId)("did", DeviceId); }
};

struct GoogleLoginRequest {
    std::string GameId;
    std::string GoogleToken;
    std::string DeviceId;
    void Fields(JsonFields& json) { json("gid", GameId)("gt", GoogleToken)("did", DeviceId); }
};

struct AppleLoginRequest {
    std::string GameId;
    std::string AppleToken;
    std::string DeviceId;
    void Fields(JsonFields& json) { json("gid", GameId)("at", AppleToken)("did", DeviceId); }
};

struct AppleQuickLoginRequest {
    std::string GameId;
    std::string AppleId;
    std::string QuickToken;
    std::string DeviceId;
    void Fields(JsonFields& json) { json("gid", GameId)("aid", AppleId)("qt", QuickToken)("did", DeviceId); }
};

}  // namespace

template <class TReply, class TRequest>
Task<TReply> AuthenticationService::LogIn(const char* path, TRequest request, CancellationToken token) {
    request.DeviceId = device->UniqueIdentifier();
    TReply reply = co_await client.Call<TReply>(path, request, GetGameIdTag(request.GameId), token);
    // Checked before anything is stored, so a partial reply leaves the earlier session as it was.
    // The status is not looked at: a reply with both values counts as a login even when it says
    // InvalidToken.
    if (reply.UserId.empty() || reply.UserToken.empty()) {
        throw std::runtime_error("The login reply has no user id or no user token.");
    }
    // Stored before the signal, so that a subscriber that asks for the token at once gets the new
    // one.
    session = Session{request.GameId, reply.UserId, reply.UserToken};
    ++logins;
    userAuthenticatedSubject.OnNext();
    co_return reply;
}

Task<LoginResponse> AuthenticationService::LoginAsync(std::string gameId, std::string userGameId,
                                                      CancellationToken token) {
    return LogIn<LoginResponse>("/User/Login", LoginRequest{.GameId = gameId, .UserGameId = userGameId}, token);
}

Task<GoogleLoginResponse> AuthenticationService::GoogleLoginAsync(std::string gameId, std::string googleToken,
                                                                  CancellationToken token) {
    return LogIn<GoogleLoginResponse>("/Login/GoogleLogin",
                                      GoogleLoginRequest{.GameId = gameId, .GoogleToken = googleToken}, token);
}

Task<AppleLoginResponse> AuthenticationService::AppleLoginAsync(std::string gameId, std::string appleToken,
                                                                CancellationToken token) {
    return LogIn<AppleLoginResponse>("/Login/AppleLogin", AppleLoginRequest{.GameId = gameId, .AppleToken = appleToken},
                                     token);
}

Task<AppleQuickLoginResponse> AuthenticationService::AppleQuickLoginAsync(std::string gameId, std::string appleId,
                                                                          std::string quickToken,
                                                                          CancellationToken token) {
    const AppleQuickLoginRequest request{.GameId = gameId, .AppleId = appleId, .QuickToken = quickToken};
    return LogIn<AppleQuickLoginResponse>("/Login/AppleQuickLogin", request, token);
}

rx::Source AuthenticationService::AsSource() const {
    return [this](const rx::Sink& sink) {
        Observable<> signals = userAuthenticatedSubject;
        // The count is read at the time of subscription: after two logins a new subscriber gets
        // two signals, then the live ones.
        for (int login = 0; login < logins; ++login) signals = signals.StartWith({});
        signals.AsSource()(sink);
    };
}

// Refers to the stored session, which the next login overwrites, so do not hold on to it across a
// login.
const AuthenticationService::Session& AuthenticationService::Current() const {
    if (!session) throw UserNotAuthenticatedException();
    return *session;
}

}  // namespace tessary::backend
