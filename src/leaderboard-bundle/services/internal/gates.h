#pragma once

#include <utility>

#include "backend/http/http_service.h"
#include "leaderboard-bundle/services/internal/client_bundle_service.h"

// The order of every operation is eligibility, login, work; and whatever any of them throws becomes an error value.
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

template <class TResult, class... Parameters, class... Arguments>
Task<TResult> ClientBundleService::TrySafeLoginIfNeededAndThenAsync(
    CancellationToken token, Task<TResult> (ClientBundleService::*work)(Parameters...), Arguments... arguments) {
    try {
        co_await SafeLoginIfNeededAsync(token);
        co_return co_await (this->*work)(arguments..., token);
    } catch (...) {
        co_return FailureFromCaught<TResult>();
    }
}

template <class TResult, class... Parameters, class... Arguments>
Task<TResult> ClientBundleService::TryGetUserEligibilityAndThenAsync(
    GetUserEligibilityFunc isEligible, CancellationToken token,
    Task<TResult> (ClientBundleService::*work)(Parameters...), Arguments... arguments) {
    try {
        if (co_await isEligible(token)) co_return co_await TrySafeLoginIfNeededAndThenAsync(token, work, arguments...);
        co_return Failure<TResult>(ErrorOf<TResult>::UserNotEligible,
                                   Exception("User is not eligible for this feature"));
    } catch (...) {
        co_return FailureFromCaught<TResult>();
    }
}

}  // namespace tessary::leaderboard_bundle
