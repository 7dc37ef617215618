#pragma once

#include <string>

#include "platform/reactive/observable.h"

// The phone's sign-in services. The desktop has none, so there every login is a guest's. Text forms mask the tokens.
namespace tessary {

struct GoogleSignInWrapperResponse {
    bool IsLoggedIn = false;
    std::string GoogleId;
    std::string GoogleToken;
    std::string ErrorStatusCode;

    std::string ToString() const;
};

class IGoogleSignInWrapper {
public:
    virtual ~IGoogleSignInWrapper() = default;
    /// May ask the player.
    virtual Task<GoogleSignInWrapperResponse> Login(CancellationToken token) = 0;
    virtual Task<GoogleSignInWrapperResponse> SilentLogin(CancellationToken token) = 0;
};

struct AppleSignInWrapperAuthorizeState {
    bool IsAuthorized = false;
    std::string AppleId;

    static AppleSignInWrapperAuthorizeState NotAuthorized() { return {}; }
    std::string ToString() const;
};

struct AppleSignInWrapperLoginResponse {
    bool IsLoggedIn = false;
    std::string AppleId;
    std::string AppleToken;
    std::string ErrorStatusCode;

    std::string ToString() const;
};

class IAppleSignInWrapper {
public:
    virtual ~IAppleSignInWrapper() = default;
    virtual Task<AppleSignInWrapperAuthorizeState> GetAuthorizationState(CancellationToken token) = 0;
    virtual Task<AppleSignInWrapperLoginResponse> QuickLogin(CancellationToken token) = 0;
    /// May ask the player.
    virtual Task<AppleSignInWrapperLoginResponse> Login(CancellationToken token) = 0;
    virtual void Logout() = 0;
};

struct AppleSignInCredentialsRevokedSignal {
    std::string Result;

    std::string ToString() const { return "Result: " + Result; }
};

/// Raised when the player withdraws the game's Apple credentials.
struct IAppleSignInCredentialsRevokedStream : IObservable<AppleSignInCredentialsRevokedSignal> {};

}  // namespace tessary
