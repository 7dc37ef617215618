#pragma once

#include <functional>

#include "platform/tasks/task.h"

// Loops in real time, with delays in milliseconds. Each waits, runs a pass to its end, and waits again. Passes are
// counted from 1, and one that fails is logged and ends nothing.
namespace tessary::analytics::TaskHelper {

/// What a pass of a paced loop asks of the next wait.
enum class TaskRhythmTarget { Fast, CruisingSpeed, Error, NotApplicable };

struct Pacing {
    int DelayStart;
    int DelayMin;
    int DelayMid;
    int DelayMaxOnError;

    /// A fifth of the way to the rhythm's delay, so that one odd pass changes little.
    int NextDelay(int delay, TaskRhythmTarget rhythm) const;
};

Task<> RunLoopTask(int delay, CancellationToken token, std::function<Task<>(int loopCount)> action);
Task<> RunLoopTask(Pacing pacing, CancellationToken token, std::function<Task<TaskRhythmTarget>()> action);

}  // namespace tessary::analytics::TaskHelper
