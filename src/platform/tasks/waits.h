#pragma once

#include <deque>
#include <functional>

#include "platform/tasks/task.h"
#include "platform/time/frame_loop.h"

namespace tessary {

Task<> NextFrame(const CancellationToken& token);
Task<> EndOfFrame(const CancellationToken& token);
Task<> DelayFrames(int frames, const CancellationToken& token);
Task<> Delay(double seconds, const CancellationToken& token, TimeMode mode = TimeMode::Scaled);
/// Asks once per frame, starting with the next update.
Task<> WaitUntil(std::function<bool()> condition, const CancellationToken& token);
Task<> WaitWhile(std::function<bool()> condition, const CancellationToken& token);
/// Ends only by raising the cancellation.
Task<> Never(const CancellationToken& token);

namespace detail {
TaskStatePtr RunOnWorker(std::function<std::shared_ptr<void>()> work, const CancellationToken& token);
}

/// Runs `work` on the worker thread and resumes on the main thread. Cancelling ends the wait, not the work,
/// so `work` must own all that it touches.
template <class Work, class T = std::invoke_result_t<Work&>>
Task<T> RunOnWorker(Work work, const CancellationToken& token) {
    auto boxed = [work = std::move(work)]() mutable -> std::shared_ptr<void> {
        if constexpr (std::is_void_v<T>) {
            work();
            return nullptr;
        } else {
            return std::make_shared<T>(work());
        }
    };
    return Task<T>(detail::RunOnWorker(std::move(boxed), token));
}

/// An unbounded queue with one reader.
template <class T>
class Channel {
public:
    void Write(T value) {
        values.push_back(std::move(value));
        std::exchange(written, {}).TrySetResult();
    }

    Task<T> Read(CancellationToken token) {
        while (values.empty()) co_await written.Wait(token);
        T value = std::move(values.front());
        values.pop_front();
        co_return value;
    }

    void Clear() { values.clear(); }

private:
    std::deque<T> values;
    TaskCompletionSource<> written;
};

}  // namespace tessary
