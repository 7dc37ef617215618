#pragma once

#include <exception>

#include "platform/sdk/dependency_status.h"
#include "platform/tasks/task.h"

namespace tessary {

class ICrashReporting {
public:
    virtual ~ICrashReporting() = default;
    virtual Task<DependencyStatus> CheckDependencies(CancellationToken token) = 0;
    /// Crashes are reported from here on. Starting again does nothing.
    virtual void Start() = 0;
    /// Reports an error that the game survived.
    virtual void LogException(const std::exception& exception) = 0;
};

}  // namespace tessary
