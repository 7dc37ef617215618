/*
 * Runs a countdown that is looked at once per frame. Start subscribes Tick to the frames; Tick
 * asks the subclass's Advance for the marks just reached, emits them and ends the run when no time
 * is left. The run token is renewed by each Start, while life is cancelled for good and makes
 * later Starts do nothing.
 */
#include "framework/timers/event_timer.h"

#include <algorithm>
#include <iterator>

namespace tessary::framework {

void AbstractEventTimer::Start(TimeSpan duration, std::vector<TimeSpan> timedEvents) {
    if (life.IsCancellationRequested()) return;
    // Comes before the assignments because DateTimeTimer's Reset clears timerDuration and marks.
    Interrupt();
    timerDuration = duration;
    marks = std::move(timedEvents);
    std::ranges::sort(marks);
    isIdle = false;
    isRunning = true;
    Begin();
    EveryUpdate().Subscribe([this] { Tick(); }).AddTo(run.Renew());
    started.OnNext();
}

void AbstractEventTimer::Stop() {
    Interrupt();
    if (!life.IsCancellationRequested()) stopped.OnNext();
}

void AbstractEventTimer::Dispose() {
    Interrupt();
    life.Cancel();
}

void AbstractEventTimer::SetRunning(bool running) {
    if (life.IsCancellationRequested()) return;
    isRunning = running;
    running ? resumed.OnNext() : paused.OnNext();
}

void AbstractEventTimer::Tick() {
    const auto reached = Advance();
    if (!reached) return;
    // A listener of a mark may stop, restart or destroy the timer.
    const CancellationToken thisRun = run.Token();
    for (const TimeSpan mark : *reached) {
        markReached.OnNext({mark});
        if (thisRun.IsCancellationRequested()) return;
    }
    if (RemainingTime() > TimeSpan::Zero()) return;
    // Done before the signal, so that a listener of the end can call Start without losing the new
    // run.
    Interrupt();
    ended.OnNext();
}

void AbstractEventTimer::Interrupt() {
    run.Cancel();
    isIdle = true;
    isRunning = false;
    Reset();
}

TimeSpan DateTimeTimer::RemainingTime() const {
    // While paused, pauseTime stands in for the current time, which freezes the result. At 31 s
    // after the start with 20 s paused, 60 s become 60 - (31 - 20) = 49.
    return timerDuration - ((IsRunning() ? clock.UtcNow() : pauseTime) - startTime - totalPauseDuration);
}

void DateTimeTimer::Pause() {
    if (!IsRunning()) return;
    pauseTime = clock.UtcNow();
    SetRunning(false);
}

void DateTimeTimer::Resume() {
    if (IsRunning() || IsIdle()) return;
    totalPauseDuration += clock.UtcNow() - pauseTime;
    SetRunning(true);
}

void DateTimeTimer::Begin() {
    startTime = clock.UtcNow();
}

void DateTimeTimer::Reset() {
    timerDuration = totalPauseDuration = {};
    startTime = pauseTime = {};
    marks.clear();
}

std::optional<std::vector<TimeSpan>> DateTimeTimer::Advance() {
    // With 49 s left, marks of 10, 30 and 50 make only 50 due.
    const auto firstDue = std::ranges::lower_bound(marks, RemainingTime());
    std::vector<TimeSpan> due(firstDue, marks.end());
    // Drops the due marks and also repeats among the rest.
    marks.erase(std::unique(marks.begin(), firstDue), marks.end());
    return due;
}

void ScaledDeltaTimeTimer::Resume() {
    if (!IsIdle()) SetRunning(true);
}

std::optional<std::vector<TimeSpan>> ScaledDeltaTimeTimer::Advance() {
    const double delta = FrameLoop::Current().DeltaTime();
    if (!IsRunning() || delta == 0) return std::nullopt;
    const TimeSpan before = remainingTime;
    remainingTime -= TimeSpan::FromSeconds(delta).RoundedToMilliseconds();
    // Gives the marks from remainingTime up to but not including before: a frame from 507 to 490
    // ms reaches 500. The next frame's range ends where this one began, so no mark is given twice.
    return std::vector(std::ranges::lower_bound(marks, remainingTime), std::ranges::lower_bound(marks, before));
}

}  // namespace tessary::framework
