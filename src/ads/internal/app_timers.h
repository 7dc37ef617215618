#pragma once

#include <algorithm>
#include <functional>

#include "platform/tasks/waits.h"
#include "platform/time/frame_loop.h"

// The timers of streams end with the scene. The ad services outlive it, so they use these.
namespace tessary::ads {

/// The pause between the end of an ad and the load of the next.
inline constexpr double ReloadDelay = 2;

/// Runs an action after a delay. Starting it again forgets the earlier one.
class RestartableTimer {
public:
    void Start(double seconds, std::function<void()> action, const CancellationToken& owner) {
        Run(seconds, std::move(action), waiting.Renew(owner)).Forget();
    }

private:
    static Task<> Run(double seconds, std::function<void()> action, CancellationToken token) {
        co_await Delay(seconds, token, TimeMode::Unscaled);
        action();
    }

    CancellationTokenSource waiting;
};

/// The waits after failed loads: 1, 2, 4, ... 64 seconds, and 64 from then on.
class RetryBackOff {
public:
    double NextDelay() { return 1 << std::min(6, retryAttempts++); }
    void Reset() { retryAttempts = 0; }

private:
    int retryAttempts = 0;
};

}  // namespace tessary::ads
