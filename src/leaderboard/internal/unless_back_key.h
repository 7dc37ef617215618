#pragma once

#include <exception>
#include <type_traits>

#include "menus/navigation/back_key.h"
#include "platform/tasks/task.h"

namespace tessary::leaderboard {

/// The player pressed the back key while the screen waited for the backend: it is left at once, with nothing to
/// explain, since he chose to.
struct LeftWhileWaiting : std::exception {
    const char* what() const noexcept override { return "Left by the back key while the backend was awaited"; }
};

/// Awaits what `start` begins with a token of its own, unless the back key comes first: then that is cancelled and
/// LeftWhileWaiting raised. For a wait that has nothing on screen to hold the player. What is cancelled so must answer
/// its failures or raise only the cancellation, since nobody looks at its end.
template <class Start, class TTask = std::invoke_result_t<Start&, CancellationToken>>
TTask UnlessBackKey(const menus::IWantToBackStream* backKey, CancellationToken token, Start start) {
    const CancellationTokenSource waiting(token);
    const TTask work = start(waiting.Token());
    if (co_await WhenAny(work, backKey->FirstAsync(waiting.Token())) == 1) throw LeftWhileWaiting();
    co_return work.Result();
}

}  // namespace tessary::leaderboard
