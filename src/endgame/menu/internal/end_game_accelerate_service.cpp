/*
 * Lets one tap speed up the frame loop until the caller cancels the token; further taps change
 * nothing.
 */
#include "endgame/menu/internal/end_game_accelerate_service.h"

#include "platform/finally.h"

namespace tessary::endgame {
namespace {

constexpr double AcceleratedTimeScale = 100;

}  // namespace

Task<> EndGameAccelerateService::HandleAccelerate(CancellationToken token) const {
    layer->Set("enabled", true);
    // Runs however the coroutine ends, so the layer is also disabled when nobody tapped.
    const Finally restore([this] {
        FrameLoop::Current().SetTimeScale(1);
        layer->Set("enabled", false);
    });
    co_await layer->OnClick().FirstAsync(token);
    FrameLoop::Current().SetTimeScale(AcceleratedTimeScale);
    // Holds the speed until cancellation; returning here would restore it at once.
    co_await Never(token);
}

}  // namespace tessary::endgame
