#pragma once

#include "backend/http/http_service.h"
#include "backend/leaderboard/score_records.h"
#include "leaderboard-bundle/entities/errors.h"

namespace tessary::leaderboard_bundle {

/// The error enumeration of a result of the bundle.
template <class TResult>
using ErrorOf = decltype(std::declval<TResult>().UnsafeGetErr().Error);

template <class TResult>
TResult Failure(ErrorOf<TResult> error, std::optional<Exception> innerException = {}) {
    return TResult::Err({error, std::move(innerException)});
}

/// Inside a catch block.
template <class TResult>
TResult FailureFromCaught() {
    using Error = ErrorOf<TResult>;
    const Exception caught = Exception::Current();
    const bool isUnavailable = caught.Is<backend::ServiceUnavailableException>();
    return Failure<TResult>(isUnavailable ? Error::ServiceUnavailable : Error::InnerException, caught);
}

/// Whether a gate made this error; such an error has the same number in every enumeration.
template <class TError>
bool IsGateError(const ClientBundleError<TError>& error) {
    return error.Error >= TError::UserNotEligible && error.Error <= TError::InnerException;
}

/// The error of a nested call under the same number.
template <class TResult, class TError>
TResult PassOn(const ClientBundleError<TError>& error) {
    return Failure<TResult>(static_cast<ErrorOf<TResult>>(error.Error), error.InnerException);
}

// For the operations on the player's group, whose errors have the same names and numbers.

template <class To>
To ToGroupError(GetCurrentSeasonInfoError error) {
    using From = GetCurrentSeasonInfoError;
    switch (error) {
        case From::GameIdNotFound: return To::GameIdNotFound;
        case From::NoActiveSeason: return To::SeasonNotFound;
        case From::NoActivePeriod: return To::NoActivePeriod;
        case From::UserNotEligible: return To::UserNotEligible;
        case From::ServiceUnavailable: return To::ServiceUnavailable;
        case From::InnerException: return To::InnerException;
    }
    throw UnknownValue("GetCurrentSeasonInfoError", error);
}

template <class To>
To ToGroupError(backend::GetGroupScoreStatus refusal, std::string_view enumName = "GetGroupScoreStatus") {
    using Status = backend::GetGroupScoreStatus;
    if (refusal < Status::SeasonNotFound || refusal > Status::NoActivePeriod) throw UnknownValue(enumName, refusal);
    return static_cast<To>(refusal);
}

}  // namespace tessary::leaderboard_bundle
