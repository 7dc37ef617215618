#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace tessary {

/// The parts of a frame, in the order they run.
enum class Phase { Input, Update, Animation, EndOfFrame, SceneChange };

enum class TimeMode { Scaled, Unscaled };

/// The one clock. Each step is a sixtieth of a second, whoever calls it: the window's timer, the driver or a test.
class FrameLoop {
public:
    static constexpr double StepSeconds = 1.0 / 60;

    /// Becomes the current loop until it is destroyed.
    FrameLoop();
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    static FrameLoop& Current();

    void Step();

    int64_t Frame() const;
    double Time(TimeMode mode = TimeMode::Scaled) const;
    double DeltaTime(TimeMode mode = TimeMode::Scaled) const;
    double TimeScale() const;
    void SetTimeScale(double scale);

    /// Calls `tick` in every coming run of the phase for as long as it answers true.
    void Schedule(Phase phase, std::function<bool()> tick);
    /// Runs `action` on the main thread at the start of the next step. Any thread may call this.
    void Post(std::function<void()> action);

    /// Work outside the loop. A stepped clock waits until the handle is dropped, but no longer than `patience`
    /// real seconds, so that a silent peer still runs into its time-out. Post the result before dropping it.
    [[nodiscard]] std::shared_ptr<void> BeginJob(double patience = 2);
    bool HasPendingJobs() const;
    /// Queues work for the one worker thread, which takes it in order and finishes it before the loop ends.
    void RunInBackground(std::function<void()> work);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace tessary
