/*
 * Advances time in fixed steps and runs what is due in each: posted actions first, then the
 * scheduled ticks, phase by phase. Posted actions and jobs sit behind a mutex because other
 * threads may add them; the remaining loop state has no lock and belongs to the stepping thread.
 * Loops nest: each remembers the one it displaced and restores it, so they must be destroyed in
 * reverse order of creation.
 */
#include "platform/time/frame_loop.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "platform/log.h"

namespace tessary {
namespace {

using RealClock = std::chrono::steady_clock;

FrameLoop* current = nullptr;

// Logs an exception instead of passing it on, so one failing action stops neither the others nor
// the worker thread.
template <class Action>
void Guarded(const Action& action) {
    try {
        action();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

class Worker {
public:
    ~Worker() {
        // An empty function tells the thread to stop. It queues behind earlier work, which is
        // therefore finished before `join` returns.
        Add(nullptr);
        thread.join();
    }

    void Add(std::function<void()> work) {
        const std::lock_guard lock(mutex);
        queue.push_back(std::move(work));
        wake.notify_one();
    }

private:
    std::function<void()> Take() {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return !queue.empty(); });
        auto work = std::move(queue.front());
        queue.pop_front();
        return work;
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> queue;
    // Declared last, so that the mutex, the condition and the queue exist before the thread uses
    // them.
    std::thread thread{[this] {
        while (const auto work = Take()) Guarded(work);
    }};
};

}  // namespace

struct FrameLoop::State {
    FrameLoop* outer = nullptr;
    int64_t frame = 0;
    double time = 0;
    double delta = StepSeconds;
    double scale = 1;
    std::array<std::vector<std::function<bool()>>, 5> ticks;

    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    std::vector<std::weak_ptr<RealClock::time_point>> jobs;
    std::unique_ptr<Worker> worker;

    void RunPosted() {
        std::unique_lock lock(mutex);
        // Taken under the lock but run without it, so an action can post again without a deadlock.
        // What it posts waits for the next step.
        const auto due = std::exchange(posted, {});
        lock.unlock();
        for (const auto& action : due) Guarded(action);
    }

    static void Run(std::vector<std::function<bool()>>& phase) {
        // A tick may schedule into its own phase; emptying the phase first keeps this iteration
        // valid and leaves the new tick for the next run.
        auto due = std::exchange(phase, {});
        for (auto& tick : due) {
            // A tick that throws leaves this false and is dropped.
            bool again = false;
            Guarded([&] { again = tick(); });
            if (!again) tick = nullptr;
        }
        std::erase(due, nullptr);
        // Ticks that stay go ahead of those added during the run, which keeps the scheduling
        // order.
        std::ranges::move(phase, std::back_inserter(due));
        phase = std::move(due);
    }
};

FrameLoop::FrameLoop() : state(std::make_unique<State>()) {
    state->outer = std::exchange(current, this);
}

FrameLoop::~FrameLoop() {
    // The worker goes first: joining it finishes its queue, and that work may still post here.
    // Posted actions are then dropped without running.
    state->worker.reset();
    state->posted.clear();
    for (auto& phase : state->ticks) std::exchange(phase, {});
    current = state->outer;
}

FrameLoop& FrameLoop::Current() {
    if (!current) throw std::logic_error("No frame loop is running");
    return *current;
}

void FrameLoop::Step() {
    ++state->frame;
    // Fixed before any callback runs, so a new scale counts from the next step.
    state->delta = StepSeconds * state->scale;
    state->time += state->delta;
    state->RunPosted();
    for (auto& phase : state->ticks) State::Run(phase);
}

int64_t FrameLoop::Frame() const {
    return state->frame;
}

double FrameLoop::Time(TimeMode mode) const {
    // Unscaled time comes from the frame count and so gathers no rounding error: 600 frames are 10
    // seconds.
    return mode == TimeMode::Scaled ? state->time : static_cast<double>(state->frame) * StepSeconds;
}

double FrameLoop::DeltaTime(TimeMode mode) const {
    return mode == TimeMode::Scaled ? state->delta : StepSeconds;
}

double FrameLoop::TimeScale() const {
    return state->scale;
}

void FrameLoop::SetTimeScale(double scale) {
    state->scale = scale;
}

void FrameLoop::Schedule(Phase phase, std::function<bool()> tick) {
    state->ticks[static_cast<size_t>(phase)].push_back(std::move(tick));
}

void FrameLoop::Post(std::function<void()> action) {
    const std::lock_guard lock(state->mutex);
    state->posted.push_back(std::move(action));
}

std::shared_ptr<void> FrameLoop::BeginJob(double patience) {
    auto deadline = std::make_shared<RealClock::time_point>(
        RealClock::now() + std::chrono::duration_cast<RealClock::duration>(std::chrono::duration<double>(patience)));
    const std::lock_guard lock(state->mutex);
    // The list holds weak references, so a dropped handle leaves an expired entry. Sweeping here
    // keeps the list from growing with each job.
    std::erase_if(state->jobs, [](const auto& job) { return job.expired(); });
    state->jobs.push_back(deadline);
    return deadline;
}

bool FrameLoop::HasPendingJobs() const {
    const std::lock_guard lock(state->mutex);
    return std::ranges::any_of(state->jobs, [](const auto& job) {
        const auto deadline = job.lock();
        return deadline && RealClock::now() < *deadline;
    });
}

void FrameLoop::RunInBackground(std::function<void()> work) {
    if (!state->worker) state->worker = std::make_unique<Worker>();
    // The job begins now, not when the worker reaches it, so queued work counts as pending and its
    // 60 seconds include the time in the queue.
    state->worker->Add([work = std::move(work), job = BeginJob(60)] { work(); });
}

}  // namespace tessary
