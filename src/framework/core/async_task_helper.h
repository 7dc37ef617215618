#pragma once

#include <functional>

#include "platform/tasks/task.h"

namespace tessary {

/// Ends as `task` does, and runs `onCancelAction` first when that is by cancellation.
template <class T>
Task<T> OnCancel(Task<T> task, std::function<void()> onCancelAction) {
    try {
        co_return co_await task;
    } catch (const OperationCanceled&) {
        onCancelAction();
        throw;
    }
}

}  // namespace tessary
