#pragma once

#include "platform/engine/timeline.h"
#include "platform/finally.h"

namespace tessary::ingame {

/// Plays a timeline while game time runs a hundred times faster, so that it ends at once and still raises its cues.
inline Task<> FastForward(Timeline timeline, CancellationToken token) {
    FrameLoop::Current().SetTimeScale(100);
    const Finally restore([] { FrameLoop::Current().SetTimeScale(1); });
    co_await timeline.PlayAsync(token, TimelineTaskCancelBehavior::Stop);
}

}  // namespace tessary::ingame
