#pragma once

#include "leaderboard-bundle/entities/errors.h"

namespace tessary::leaderboard {

using leaderboard_bundle::SetUserInfoError;

/// These two codes share bits with the flags of a refusal, so they are told apart first.
constexpr bool IsConnectionFailure(SetUserInfoError error) {
    return error == SetUserInfoError::ServiceUnavailable || error == SetUserInfoError::InnerException;
}

constexpr bool IsRefusedFor(SetUserInfoError error, SetUserInfoError reason) {
    return !IsConnectionFailure(error) && HasFlags(error, reason);
}

constexpr bool IsWrongLength(SetUserInfoError error) {
    return IsRefusedFor(error, SetUserInfoError::ShortnameIsTooShort) ||
           IsRefusedFor(error, SetUserInfoError::ShortnameIsTooLong);
}

}  // namespace tessary::leaderboard
