/*
 * Wraps an operation in the checks that come before it, as templates that take the work as a
 * member function pointer. Eligibility leads to login and login to work; the first step that fails
 * decides the error, and the later ones do not run.
 */
#pragma once

#include <utility>

#include "backend/http/http_service.h"
#include "leaderboard-bundle/services/internal/client_bundle_service.h"
#include "leaderboard-bundle/services/internal/failures.h"

// The order of every operation is eligibility, login, work; and whatever any of them throws becomes an error value.
namespace tessary::leaderboard_bundle {

template <class TResult, class... Parameters, class... Arguments>
Task<TResult> ClientBundleService::TrySafeLoginIfNeededAndThenAsync(
    CancellationToken token, Task<TResult> (ClientBundleService::*work)(Parameters...), Arguments... arguments) {
    // The work is awaited here and not handed back as a task, since an exception thrown after this
    // function had returned would miss the catch.
    try {
        co_await SafeLoginIfNeededAsync(token);
        // The token goes last, so for GetSuggestedTeams this is work(userLevel, language, token).
        // A work method must declare its token as the final parameter.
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
        // An ineligible player is turned away before any login is tried. The catch below serves
        // isEligible, as the inner call already turns its own exceptions into values.
        if (co_await isEligible(token)) co_return co_await TrySafeLoginIfNeededAndThenAsync(token, work, arguments...);
        co_return Failure<TResult>(ErrorOf<TResult>::UserNotEligible,
                                   Exception("User is not eligible for this feature"));
    } catch (...) {
        co_return FailureFromCaught<TResult>();
    }
}

}  // namespace tessary::leaderboard_bundle
