/*
 * Holds the server's answers to the logins. Each has the user id and token that a session is made
 * of; those of Google and Apple add a status and the linked accounts.
 */
#pragma once

#include <string>

#include "platform/json/json.h"

namespace tessary::backend {

// No value is 0, so a Status that the reply did not fill is not taken for Ok.
enum class LoginStatus { Ok = 1, InvalidToken = 2, UserNotFound = 3 };
enum class LoginType { Guest = 1, Google = 2, Apple = 3 };
/// Flags.
enum class LinkTypes { None = 0, Google = 1, Apple = 2 };

// The text forms mask every token.

struct LoginResponse {
    std::string UserId;
    std::string UserToken;

    void Fields(JsonFields& json);
    std::string ToString() const;
};

struct GoogleLoginResponse {
    std::string UserId;
    std::string UserToken;
    LoginStatus Status{};
    backend::LinkTypes LinkTypes{};

    void Fields(JsonFields& json);
    std::string ToString() const;
};

using AppleQuickLoginResponse = GoogleLoginResponse;

struct AppleLoginResponse {
    std::string UserId;
    std::string UserToken;
    std::string QuickToken;  ///< Opens later sessions without asking the player.
    LoginStatus Status{};
    backend::LinkTypes LinkTypes{};

    void Fields(JsonFields& json);
    std::string ToString() const;
};

}  // namespace tessary::backend
