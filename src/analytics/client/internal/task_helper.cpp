#include "analytics/client/internal/task_helper.h"

#include <cstdlib>
#include <utility>

#include "platform/log.h"
#include "platform/tasks/waits.h"

namespace tessary::analytics::TaskHelper {
namespace {

Task<> Wait(int milliseconds, const CancellationToken& token) {
    return Delay(milliseconds / 1000.0, token, TimeMode::Unscaled);
}

Task<bool> Succeeds(Task<> pass) {
    try {
        co_await pass;
        co_return true;
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        Log::Exception("RunLoopTask - uncaught exception: {}", error.what());
        co_return false;
    }
}

}  // namespace

int Pacing::NextDelay(int delay, TaskRhythmTarget rhythm) const {
    const auto approach = [delay](int target) {
        constexpr int Steps = 5;
        return std::abs(target - delay) < Steps ? target : delay + (target - delay) / Steps;
    };
    switch (rhythm) {
        case TaskRhythmTarget::Fast: return approach(DelayMin);
        case TaskRhythmTarget::CruisingSpeed: return approach(DelayMid);
        case TaskRhythmTarget::Error: return approach(DelayMaxOnError);
        case TaskRhythmTarget::NotApplicable: return DelayMin;
    }
    std::unreachable();
}

Task<> RunLoopTask(int delay, CancellationToken token, std::function<Task<>(int)> action) {
    for (int loopCount = 1;; ++loopCount) {
        co_await Wait(delay, token);
        co_await Succeeds(action(loopCount));
    }
}

Task<> RunLoopTask(Pacing pacing, CancellationToken token, std::function<Task<TaskRhythmTarget>()> action) {
    for (int delay = pacing.DelayStart;;) {
        co_await Wait(delay, token);
        const Task<TaskRhythmTarget> pass = action();
        const bool succeeded = co_await Succeeds(pass);
        delay = pacing.NextDelay(delay, succeeded ? pass.Result() : TaskRhythmTarget::Error);
    }
}

}  // namespace tessary::analytics::TaskHelper
