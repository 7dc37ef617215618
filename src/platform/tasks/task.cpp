/*
 * Holds the state behind tasks and the table of waits that can be cancelled. Finish completes a
 * TaskState once and runs the continuations that Then collected, in order; awaiting a task adds
 * one that resumes the coroutine. BeginWait enters each wait in the table, so that its token or
 * CancelWaits can end it with OperationCanceled. Nothing here locks, so one thread must run it
 * all.
 */
#include "platform/tasks/task.h"

#include <map>
#include <stdexcept>

#include "platform/log.h"

namespace tessary {
namespace {

struct PendingWait {
    detail::TaskStatePtr state;
    Lifetime lifetime;
};

std::map<uint64_t, PendingWait>& PendingWaits() {
    static std::map<uint64_t, PendingWait> waits;
    return waits;
}

void Cancel(const detail::TaskStatePtr& state) {
    state->Finish(std::make_exception_ptr(OperationCanceled()));
}

// Gives a copy, because cancelling a wait runs code that erases from the table and may add to it.
// Scene orders below App, so App selects both kinds.
std::vector<detail::TaskStatePtr> WaitsUpTo(Lifetime lifetime) {
    std::vector<detail::TaskStatePtr> found;
    for (const auto& [id, wait] : PendingWaits()) {
        if (wait.lifetime <= lifetime) found.push_back(wait.state);
    }
    return found;
}

Task<bool> WasCancelled(Task<> task) {
    try {
        co_await task;
    } catch (const OperationCanceled&) {
        co_return true;
    }
    co_return false;
}

}  // namespace

namespace detail {

TaskState::~TaskState() {
    if (error && !observed && !IsCancellation(error)) Log::Exception(error);
}

void TaskState::Finish(std::exception_ptr failure) {
    // The first result wins: a wait that was cancelled ignores its late completion.
    if (std::exchange(done, true)) return;
    error = std::move(failure);
    for (const auto& continuation : std::exchange(continuations, {})) continuation();
}

void TaskState::Follow(TaskState& finished) {
    if (done) return;
    // The follower now carries the error, so `finished` must not log it as unseen. Had the
    // follower been done already, the error would stay unobserved here.
    finished.observed = true;
    value = finished.value;
    Finish(finished.error);
}

void TaskState::Then(std::function<void()> continuation) {
    if (done) return continuation();
    continuations.push_back(std::move(continuation));
}

void TaskState::Check() {
    if (!done) throw std::logic_error("The task has not completed");
    observed = true;
    if (error) std::rethrow_exception(error);
}

TaskStatePtr BeginWait(const CancellationToken& token) {
    static uint64_t nextId = 0;
    auto state = std::make_shared<TaskState>();
    const uint64_t id = nextId++;
    PendingWaits().emplace(id, PendingWait{state, token.GetLifetime()});
    const Subscription registration = token.Register([state] { Cancel(state); });
    // If the token was already cancelled, Register has finished the state, and Then runs this at
    // once to erase the entry just added. Otherwise it is the first continuation, so the entry is
    // gone before a coroutine resumes.
    state->Then([id, registration] {
        registration.Dispose();
        PendingWaits().erase(id);
    });
    return state;
}

TaskStatePtr WaitFor(const TaskStatePtr& other, const CancellationToken& token) {
    auto wait = BeginWait(token);
    // A plain pointer, since `other` stores this continuation and would keep itself alive through
    // a shared one.
    other->Then([wait, finished = other.get()] { wait->Follow(*finished); });
    return wait;
}

void PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> coroutine) const noexcept {
    // The frame goes first: whoever continues must find the coroutine's parameters already released.
    const TaskStatePtr state = std::move(promise->state);
    // Moved to locals because destroying the coroutine also destroys its promise.
    std::exception_ptr failure = std::move(promise->failure);
    coroutine.destroy();
    state->Finish(std::move(failure));
}

Task<> Promise<void>::get_return_object() {
    return Task<>(state);
}

}  // namespace detail

Task<>::Task() : state(std::make_shared<detail::TaskState>()) {
    state->done = true;
}

Task<bool> Task<>::SuppressCancellation() const {
    return WasCancelled(*this);
}

void Task<>::await_suspend(std::coroutine_handle<> waiting) const {
    state->Then([waiting] { waiting.resume(); });
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    if (tasks.empty()) return {};
    auto all = std::make_shared<detail::TaskState>();
    auto left = std::make_shared<size_t>(tasks.size());
    for (const Task<>& task : tasks) {
        task.State()->Then([all, left, one = task.State().get()] {
            // With three tasks, `left` goes 2, 1, 0 and the last completes `all`. An error
            // completes it at once, and Follow ignores whatever ends later.
            if (one->error || --*left == 0) all->Follow(*one);
        });
    }
    return Task<>(all);
}

Task<int> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs a task");
    auto any = std::make_shared<detail::TaskState>();
    for (int index = 0; const Task<>& task : tasks) {
        task.State()->Then([any, index, one = task.State().get()] {
            if (any->done) return;
            one->observed = true;
            // Set before Finish, whose continuations may read it immediately.
            any->value = std::make_shared<int>(index);
            any->Finish(one->error);
        });
        ++index;
    }
    return Task<int>(any);
}

void CancelWaits(Lifetime lifetime) {
    // A coroutine may catch the cancellation and wait again, so go round until none is left.
    constexpr int maxRounds = 50;
    for (int round = 0; round < maxRounds; ++round) {
        const auto waits = WaitsUpTo(lifetime);
        if (waits.empty()) return;
        // Cancelling one wait may finish another in this list, for which Cancel then does nothing.
        for (const auto& wait : waits) Cancel(wait);
    }
    Log::Error("A task swallows its cancellation and keeps waiting; it is abandoned");
    for (const auto& wait : WaitsUpTo(lifetime)) {
        wait->continuations.clear();
        wait->done = true;
    }
    // Clearing the continuations also dropped the one that erases the entry, so it is done here.
    std::erase_if(PendingWaits(), [](const auto& entry) { return entry.second.state->done; });
}

}  // namespace tessary
