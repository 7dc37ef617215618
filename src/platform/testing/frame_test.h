#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/container/container.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/time/clock.h"
#include "platform/time/frame_loop.h"
#include "platform/tween/tween.h"

namespace tessary {

/// For logic without a screen: a frame loop, a data folder and a container that has the clock, randomness and settings.
/// A logged error fails the test unless the test takes it.
class FrameTest : public ::testing::Test {
protected:
    FrameTest() {
        Log::SetConsoleLevel(LogLevel::Warning);
        container.BindInstance<IClock>(clock);
        container.BindInstance<IRandom>(random);
        container.BindInstance(settings);
    }

    void TearDown() override {
        container.Dispose();
        CancelWaits(Lifetime::App);
        Tween::DropAll();
        EXPECT_EQ(errors, std::vector<std::string>()) << "errors were logged";
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            while (loop.HasPendingJobs()) std::this_thread::yield();
            loop.Step();
            FinishWrites();
        }
    }

    void Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / FrameLoop::StepSeconds))); }

    /// Steps until the task has ended, for at most two minutes of game time, and answers its result.
    template <class T>
    T Await(const Task<T>& task) {
        for (int frame = 0; frame < 120 * 60 && !task.IsCompleted(); ++frame) Step();
        return task.await_resume();
    }

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    std::vector<std::string> errors;
    LogListener listener{[this](LogLevel level, std::string_view message) {
        if (level >= LogLevel::Error) errors.emplace_back(message);
    }};

protected:
    TemporaryDataFolder dataFolder;
    FrameLoop loop;
    SteppedClock clock;
    SeededRandom random;
    Settings settings;
    Container container;
};

/// Keeps what a stream emits.
template <class T>
class Recorder {
public:
    explicit Recorder(const IObservable<T>& stream) {
        stream.Subscribe([this](const T& value) { Values.push_back(value); }).AddTo(bag);
    }

    std::vector<T> Values;

private:
    DisposableBag bag;
};

}  // namespace tessary
