#pragma once

#include <stdexcept>

#include "leaderboard-bundle/entities/errors.h"

namespace tessary::leaderboard {

/// For the steps of the menu, where every failure ends the same way: in the error popup.
template <class T, class TError>
T ValueOrThrow(const leaderboard_bundle::BundleResult<T, TError>& answer) {
    if (answer.IsErr()) throw std::runtime_error(answer.UnsafeGetErr().ToString());
    return answer.UnsafeUnwrap();
}

}  // namespace tessary::leaderboard
