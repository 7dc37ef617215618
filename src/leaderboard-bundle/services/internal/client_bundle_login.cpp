/*
 * Logs the player in by the way used last, Google, Apple or guest, and falls back to a guest login
 * when the platform's sign-in fails. SafeLoginIfNeededAsync is the way in: it returns at once
 * while the stored login still matches the current ids, and otherwise starts one login that
 * callers share. An accepted login ends in AcceptLogin, which stores the user and sends out the
 * new status. A revoked Apple credential resets the same state, so the next call that needs a
 * login makes a guest login.
 */
#include "backend/http/text_form.h"
#include "leaderboard-bundle/services/internal/bundle_log.h"
#include "leaderboard-bundle/services/internal/client_bundle_service.h"

namespace tessary::leaderboard_bundle {
namespace {

using backend::LinkTypes;
using backend::LoginStatus;
using backend::LoginType;

struct SignInWrapperException : std::runtime_error {
    explicit SignInWrapperException(const std::string& errorStatusCode)
        : std::runtime_error("Error status code received: " + errorStatusCode) {}
};
struct GoogleSignInWrapperException : SignInWrapperException {
    using SignInWrapperException::SignInWrapperException;
};
struct AppleSignInWrapperException : SignInWrapperException {
    using SignInWrapperException::SignInWrapperException;
};

template <class TWrapper>
TWrapper& Required(const InjectOptional<TWrapper>& wrapper) {
    // Within a login WarnIfItFails catches this, so a build without the service that was used last
    // logs in as a guest.
    if (!wrapper) throw std::runtime_error("This build has no such sign-in service.");
    return *wrapper;
}

template <class TReply>
bool IsAccepted(const TReply& reply, std::string_view operation, std::string_view who) {
    if (reply.Status == LoginStatus::Ok) return true;
    // Only these three fields are logged, so the quick token in an Apple reply stays out of the
    // log.
    LogWarning(Format(
        "[{0}] Server error while logging {1}, response={2}", operation, who,
        backend::TextForm({{"UserId", reply.UserId}, {"Status", reply.Status}, {"LinkTypes", reply.LinkTypes}})));
    return false;
}

// Turns an exception into the answer false, so that a failed sign-in leads to the guest login and
// doesn't end the whole login.
Task<bool> WarnIfItFails(const char* operation, Task<bool> signIn) {
    try {
        co_return co_await signIn;
    } catch (const std::exception& error) {
        LogWarning(Format("[{0}] Exception={1}", operation, error.what()));
        co_return false;
    }
}

}  // namespace

Task<> ClientBundleService::SafeLoginIfNeededAsync(CancellationToken token) {
    // A call that starts a login of its own once the one it waited for failed makes the player wait for one time-out
    // per caller: so it fails with that one.
    while (login && !login->IsCompleted()) {
        // A copy, since `login` may hold a newer task by the time this wait ends.
        const Task<std::exception_ptr> shared = *login;
        if (const std::exception_ptr failure = co_await shared.WithCancellation(token)) std::rethrow_exception(failure);
    }
    // Both ids are asked for anew, so a game that switches to another id gets a new login at its
    // next call.
    if (isLoggedIn && lastGameId == (*getGameIdFunc)() && lastUserGameId == (*getUserGameIdFunc)()) co_return;

    login = LogInForEveryCaller();
    if (const std::exception_ptr failure = co_await login->WithCancellation(token)) std::rethrow_exception(failure);
}

Task<std::exception_ptr> ClientBundleService::LogInForEveryCaller() {
    try {
        // On no caller's token, since the one that started it may give up while others wait; nor on the bundle's,
        // which may end before theirs and hand them a cancellation that is not theirs. The end of the scene stops it.
        co_await SafeLoginAndGetUserInfoAsync({});
        co_return nullptr;
    } catch (...) {
        // The failure may come after AcceptLogin has set the flag, for instance from the profile
        // request, and then the flag has to be taken back.
        isLoggedIn = false;
        co_return std::current_exception();
    }
}

Task<> ClientBundleService::SafeLoginAndGetUserInfoAsync(CancellationToken token) {
    // Stored before any request: the requests send these ids, and later calls compare with them to
    // tell whether the login still holds.
    lastGameId = (*getGameIdFunc)();
    lastUserGameId = (*getUserGameIdFunc)();

    bool isSignedIn = false;
    switch (lastLoginTypeManager->Get()) {
        case LoginType::Google: isSignedIn = co_await WarnIfItFails("GoogleLoginAsync", GoogleLoginAsync(token)); break;
        case LoginType::Apple: isSignedIn = co_await WarnIfItFails("AppleLoginAsync", AppleLoginAsync(token)); break;
        case LoginType::Guest: break;
    }
    // Also the path for LoginType::Guest. A failure here fails the whole login, as nothing is left
    // to fall back on.
    if (!isSignedIn) co_await GuestLoginAsync(token);

    // Only to have the profile in the user client's cache.
    co_await userService->GetUserInfoAsync(lastGameId, lastUserId, token);
    // The remembered team may belong to the player who was logged in before.
    ClearCurrentTeamId();
}

Task<> ClientBundleService::GuestLoginAsync(CancellationToken token) {
    const auto reply = co_await authenticationService->LoginAsync(lastGameId, lastUserGameId, token);
    AcceptLogin(reply.UserId, LoginType::Guest, LinkTypes::None);
}

Task<bool> ClientBundleService::GoogleLoginAsync(CancellationToken token) {
    IGoogleSignInWrapper& google = Required(googleSignInWrapper);
    auto signIn = co_await google.SilentLogin(token);
    if (!signIn.IsLoggedIn) signIn = co_await google.Login(token);
    if (!signIn.IsLoggedIn) throw GoogleSignInWrapperException(signIn.ErrorStatusCode);

    const auto reply = co_await authenticationService->GoogleLoginAsync(lastGameId, signIn.GoogleToken, token);
    if (!IsAccepted(reply, "GoogleLoginAsync", "Google user")) co_return false;
    AcceptLogin(reply.UserId, LoginType::Google, reply.LinkTypes);
    co_return true;
}

Task<bool> ClientBundleService::AppleLoginAsync(CancellationToken token) {
    IAppleSignInWrapper& apple = Required(appleSignInWrapper);
    const auto authorization = co_await apple.GetAuthorizationState(token);
    // An authorized Apple id logs in with the token kept from an earlier full login. A refusal
    // ends here with false and doesn't move on to the sign-in below.
    if (authorization.IsAuthorized) {
        const auto reply = co_await authenticationService->AppleQuickLoginAsync(lastGameId, authorization.AppleId,
                                                                                appleQuickTokenManager->Get(), token);
        if (!IsAccepted(reply, "AppleLoginAsync", "Apple user (quick login)")) co_return false;
        AcceptLogin(reply.UserId, LoginType::Apple, reply.LinkTypes);
        co_return true;
    }

    auto signIn = co_await apple.QuickLogin(token);
    if (!signIn.IsLoggedIn) signIn = co_await apple.Login(token);
    if (!signIn.IsLoggedIn) throw AppleSignInWrapperException(signIn.ErrorStatusCode);

    const auto reply = co_await authenticationService->AppleLoginAsync(lastGameId, signIn.AppleToken, token);
    if (!IsAccepted(reply, "AppleLoginAsync", "Apple user (default login)")) co_return false;
    appleQuickTokenManager->Set(reply.QuickToken);
    AcceptLogin(reply.UserId, LoginType::Apple, reply.LinkTypes);
    co_return true;
}

// The status is built from the fields and managers set here, so it goes out last.
void ClientBundleService::AcceptLogin(std::string userId, LoginType loginType, LinkTypes linkTypes) {
    lastUserId = std::move(userId);
    isLoggedIn = true;
    lastLoginTypeManager->Set(loginType);
    lastLinkTypesManager->Set(linkTypes);
    PropagateUserAuthenticationStatus();
}

void ClientBundleService::HandleAppleSignInCredentialsRevoked(const AppleSignInCredentialsRevokedSignal& signal) {
    // Attempt holds back a failure of the logout until the state is reset and sent out, so that
    // the player counts as signed out either way.
    const auto signedOut = Attempt([this] { Required(appleSignInWrapper).Logout(); });
    lastUserId.clear();
    isLoggedIn = false;
    lastLoginTypeManager->Set(LoginType::Guest);
    lastLinkTypesManager->Set(LinkTypes::None);
    PropagateUserAuthenticationStatus();
    signedOut.OrDo([&](const Exception& error) {
        LogError(Format("[{0}] Exception revoking Apple credentials from native callback, signal={1}, exception={2}",
                        "HandleAppleSignInCredentialsRevoked", signal, error.Message()));
    });
}

UserAuthenticationStatus ClientBundleService::SafeGetUserAuthenticationStatus() const {
    // A failed login clears isLoggedIn but can leave an old user id in place, so the id is given
    // only while the flag is set.
    return {.IsLoggedIn = isLoggedIn,
            .UserId = isLoggedIn ? std::optional(lastUserId) : std::nullopt,
            .LinkTypes = lastLinkTypesManager->Get(),
            .LastLoginType = lastLoginTypeManager->Get()};
}

void ClientBundleService::PropagateUserAuthenticationStatus() {
    Emit(SafeGetUserAuthenticationStatus());
}

}  // namespace tessary::leaderboard_bundle
