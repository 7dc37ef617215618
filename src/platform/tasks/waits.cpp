/*
 * Builds every wait on a condition, a frame count or a time out of one polling helper, which the
 * frame loop calls until the wait has ended. A wait ends through its condition or through its
 * token, whichever comes first. Work for the worker thread takes another path and brings its
 * outcome back through the loop's queue.
 */
#include "platform/tasks/waits.h"

namespace tessary {
namespace {

Task<> Poll(Phase phase, std::function<bool()> condition, const CancellationToken& token) {
    auto wait = detail::BeginWait(token);
    FrameLoop::Current().Schedule(phase, [wait, condition = std::move(condition)] {
        try {
            // A cancelled wait is already done, so its condition, whose captures may be gone by
            // then, is not asked again.
            if (!wait->done && condition()) wait->Finish();
        } catch (...) {
            wait->Finish(std::current_exception());
        }
        return !wait->done;
    });
    return Task<>(wait);
}

}  // namespace

Task<> NextFrame(const CancellationToken& token) {
    return DelayFrames(1, token);
}

Task<> EndOfFrame(const CancellationToken& token) {
    return Poll(Phase::EndOfFrame, [] { return true; }, token);
}

Task<> DelayFrames(int frames, const CancellationToken& token) {
    const FrameLoop& loop = FrameLoop::Current();
    return WaitUntil([&loop, end = loop.Frame() + frames] { return loop.Frame() >= end; }, token);
}

Task<> Delay(double seconds, const CancellationToken& token, TimeMode mode) {
    // Summed frame times can land a hair short of the end, which would cost a whole extra frame
    // without this slack.
    constexpr double rounding = 1e-6;
    const FrameLoop& loop = FrameLoop::Current();
    return WaitUntil([&loop, mode, end = loop.Time(mode) + seconds - rounding] { return loop.Time(mode) >= end; },
                     token);
}

Task<> WaitUntil(std::function<bool()> condition, const CancellationToken& token) {
    return Poll(Phase::Update, std::move(condition), token);
}

Task<> WaitWhile(std::function<bool()> condition, const CancellationToken& token) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); }, token);
}

Task<> Never(const CancellationToken& token) {
    return Task<>(detail::BeginWait(token));
}

detail::TaskStatePtr detail::RunOnWorker(std::function<std::shared_ptr<void>()> work, const CancellationToken& token) {
    auto wait = BeginWait(token);
    FrameLoop& loop = FrameLoop::Current();
    // Holds the wait weakly, so an outcome that nobody waits for any more is dropped. Posting it
    // keeps Follow, and whatever it resumes, off the worker thread.
    loop.RunInBackground([&loop, weak = std::weak_ptr(wait), work = std::move(work)] {
        auto outcome = std::make_shared<TaskState>();
        try {
            outcome->value = work();
        } catch (...) {
            outcome->error = std::current_exception();
        }
        loop.Post([weak, outcome = std::move(outcome)] {
            if (const auto waiting = weak.lock()) waiting->Follow(*outcome);
        });
    });
    return wait;
}

}  // namespace tessary
