/*
 * Writes the frame loop's unscaled time to the `unscaledTime` property on every update after
 * `Awake`.
 */
#include "ui/graphics/unscaled_time.h"

#include "platform/time/frame_loop.h"

namespace tessary::ui {

void UnscaledTimeShaderExposer::Awake() {
    EveryUpdate()
        .Subscribe([this] { Set("unscaledTime", FrameLoop::Current().Time(TimeMode::Unscaled)); })
        .AddTo(Disposable);
}

}  // namespace tessary::ui
