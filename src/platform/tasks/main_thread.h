#pragma once

#include <functional>
#include <utility>

#include "platform/tasks/cancellation.h"
#include "platform/time/frame_loop.h"

namespace tessary {

/// Makes a callback for an SDK: called on any thread, it runs `action` on the main one unless `owner` has gone.
template <class Argument>
std::function<void(Argument)> OnMainThread(std::function<void(Argument)> action, const CancellationToken& owner) {
    return [action = std::move(action), owner, &loop = FrameLoop::Current()](Argument argument) {
        loop.Post([action, owner, argument] {
            if (!owner.IsCancellationRequested()) action(argument);
        });
    };
}

}  // namespace tessary
