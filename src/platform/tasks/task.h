#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/tasks/cancellation.h"

namespace tessary {

template <class T = void>
class Task;

namespace detail {

struct TaskState {
    /// Logs an error that nobody looked at.
    ~TaskState();
    void Finish(std::exception_ptr failure = nullptr);
    void Follow(TaskState& finished);
    void Then(std::function<void()> continuation);
    void Check();

    bool done = false;
    bool observed = false;
    std::exception_ptr error;
    std::shared_ptr<void> value;
    std::vector<std::function<void()>> continuations;
};

using TaskStatePtr = std::shared_ptr<TaskState>;

/// A wait that ends as cancelled with the token or with the scene. Every suspended coroutine hangs on one.
TaskStatePtr BeginWait(const CancellationToken& token);
TaskStatePtr WaitFor(const TaskStatePtr& other, const CancellationToken& token);

struct PromiseBase {
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> coroutine) const noexcept;
        void await_resume() const noexcept {}
        PromiseBase* promise;
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {this}; }
    void unhandled_exception() { failure = std::current_exception(); }

    TaskStatePtr state = std::make_shared<TaskState>();
    std::exception_ptr failure;
};

template <class T>
struct Promise : PromiseBase {
    Task<T> get_return_object() { return Task<T>(state); }
    void return_value(T value) { state->value = std::make_shared<T>(std::move(value)); }
};

template <>
struct Promise<void> : PromiseBase {
    Task<> get_return_object();
    void return_void() const {}
};

}  // namespace detail

/// A coroutine that starts at once. Copies share it, and any number of coroutines may await it.
template <>
class [[nodiscard]] Task<void> {
public:
    using promise_type = detail::Promise<void>;

    /// A task that has completed.
    Task();
    explicit Task(detail::TaskStatePtr state) : state(std::move(state)) {}

    /// Lets it run on unawaited; an error other than a cancellation is logged.
    void Forget() const {}
    bool IsCompleted() const { return state->done; }
    bool IsSucceeded() const { return state->done && !state->error; }
    /// Stops waiting when the token is cancelled; the task itself runs on.
    Task<> WithCancellation(const CancellationToken& token) const { return Task<>(detail::WaitFor(state, token)); }
    /// Answers true instead of raising when the task was cancelled.
    Task<bool> SuppressCancellation() const;

    bool await_ready() const noexcept { return state->done; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const { state->Check(); }

    const detail::TaskStatePtr& State() const { return state; }

private:
    detail::TaskStatePtr state;
};

template <class T>
class [[nodiscard]] Task : public Task<> {
public:
    using promise_type = detail::Promise<T>;

    explicit Task(detail::TaskStatePtr state) : Task<>(std::move(state)) {}

    Task WithCancellation(const CancellationToken& token) const { return Task(detail::WaitFor(State(), token)); }

    /// The value of a completed task, or its error.
    T Result() const {
        State()->Check();
        T& value = *static_cast<T*>(State()->value.get());
        if constexpr (std::is_copy_constructible_v<T>) {
            return value;
        } else {
            return std::move(value);
        }
    }

    T await_resume() const { return Result(); }
};

template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

/// Turns a callback into something to await. Copies share the outcome; only the first one set counts.
template <class T = void>
class TaskCompletionSource {
public:
    Task<T> Wait(const CancellationToken& token = {}) const { return Task<T>(detail::WaitFor(state, token)); }
    bool IsCompleted() const { return state->done; }

    template <class... Value>
    void TrySetResult(Value&&... value) const {
        if (state->done) return;
        if constexpr (!std::is_void_v<T>) state->value = std::make_shared<T>(std::forward<Value>(value)...);
        detail::TaskStatePtr(state)->Finish();
    }
    void TrySetException(std::exception_ptr error) const { detail::TaskStatePtr(state)->Finish(std::move(error)); }

private:
    detail::TaskStatePtr state = std::make_shared<detail::TaskState>();
};

/// Completes when all have; fails as soon as one fails.
Task<> WhenAll(std::vector<Task<>> tasks);
/// The index of the first to end, or its error. The others run on: give them a token of their own to stop them.
Task<int> WhenAny(std::vector<Task<>> tasks);

template <class... Rest>
Task<> WhenAll(Task<> first, Rest... rest) {
    return WhenAll(std::vector<Task<>>{std::move(first), std::move(rest)...});
}

template <class... Rest>
Task<int> WhenAny(Task<> first, Rest... rest) {
    return WhenAny(std::vector<Task<>>{std::move(first), std::move(rest)...});
}

/// Unwinds every coroutine that waits with this lifetime or a shorter one.
void CancelWaits(Lifetime lifetime);

}  // namespace tessary
