#pragma once

#include <optional>
#include <vector>

#include "platform/reactive/subject.h"
#include "platform/text/date_time.h"
#include "platform/time/clock.h"

namespace tessary::framework {

struct TimerStartedSignal {};
struct TimerEndedSignal {};
struct TimerPausedSignal {};
struct TimerResumedSignal {};
struct TimerStoppedSignal {};
struct TimerTimedEventSignal {
    /// The mark that was reached.
    TimeSpan time;
};

/// A countdown with marks on the way, checked once per frame.
class IEventTimer {
public:
    virtual ~IEventTimer() = default;

    virtual TimeSpan RemainingTime() const = 0;
    virtual TimeSpan TimerDuration() const = 0;
    virtual bool IsRunning() const = 0;

    /// The marks are remaining times. Starting a running timer restarts it, without a stopped signal.
    virtual void Start(TimeSpan duration, std::vector<TimeSpan> timedEvents) = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;
    /// An idle timer stays idle.
    virtual void Resume() = 0;

    virtual Observable<TimerStartedSignal> OnTimerStartedAsObservable() const = 0;
    virtual Observable<TimerEndedSignal> OnTimerEndedAsObservable() const = 0;
    virtual Observable<TimerPausedSignal> OnTimerPausedAsObservable() const = 0;
    virtual Observable<TimerResumedSignal> OnTimerResumedAsObservable() const = 0;
    virtual Observable<TimerStoppedSignal> OnTimerStoppedAsObservable() const = 0;
    virtual Observable<TimerTimedEventSignal> OnTimerTimedEventAsObservable() const = 0;
};

/// The run of a timer and its signals; a subclass says how time passes.
class AbstractEventTimer : public IEventTimer {
public:
    bool IsRunning() const final { return isRunning; }
    TimeSpan TimerDuration() const final { return timerDuration; }
    void Start(TimeSpan duration, std::vector<TimeSpan> timedEvents = {}) final;
    void Stop() final;
    /// Ends the frame loop for good, as destruction does.
    void Dispose();

    Observable<TimerStartedSignal> OnTimerStartedAsObservable() const final { return started; }
    Observable<TimerEndedSignal> OnTimerEndedAsObservable() const final { return ended; }
    Observable<TimerPausedSignal> OnTimerPausedAsObservable() const final { return paused; }
    Observable<TimerResumedSignal> OnTimerResumedAsObservable() const final { return resumed; }
    Observable<TimerStoppedSignal> OnTimerStoppedAsObservable() const final { return stopped; }
    Observable<TimerTimedEventSignal> OnTimerTimedEventAsObservable() const final { return markReached; }

protected:
    virtual void Begin() = 0;
    virtual void Reset() = 0;
    /// Lets one frame pass and gives the marks that it reached; nothing at all when the frame does not count.
    virtual std::optional<std::vector<TimeSpan>> Advance() = 0;

    bool IsIdle() const { return isIdle; }
    void SetRunning(bool running);

    TimeSpan timerDuration;
    /// Ascending.
    std::vector<TimeSpan> marks;

private:
    void Tick();
    void Interrupt();

    Subject<TimerStartedSignal> started;
    Subject<TimerEndedSignal> ended;
    Subject<TimerPausedSignal> paused;
    Subject<TimerResumedSignal> resumed;
    Subject<TimerStoppedSignal> stopped;
    Subject<TimerTimedEventSignal> markReached;
    bool isRunning = false;
    bool isIdle = true;
    CancellationTokenSource life;
    CancellationTokenSource run;
};

/// Counts on the wall clock, so time also passes while the game is in the background.
class DateTimeTimer final : public AbstractEventTimer {
public:
    explicit DateTimeTimer(const IClock& clock) : clock(clock) {}

    DateTime StartTime() const { return startTime; }
    TimeSpan RemainingTime() const override;
    void Pause() override;
    void Resume() override;

private:
    void Begin() override;
    void Reset() override;
    std::optional<std::vector<TimeSpan>> Advance() override;

    const IClock& clock;
    DateTime startTime;
    DateTime pauseTime;
    TimeSpan totalPauseDuration;
};

/// Counts on game time, in whole milliseconds per frame.
class ScaledDeltaTimeTimer final : public AbstractEventTimer {
public:
    TimeSpan RemainingTime() const override { return remainingTime; }
    void Pause() override { SetRunning(false); }
    void Resume() override;

private:
    void Begin() override { remainingTime = timerDuration; }
    void Reset() override { remainingTime = {}; }
    std::optional<std::vector<TimeSpan>> Advance() override;

    TimeSpan remainingTime;
};

}  // namespace tessary::framework
