#pragma once

#include <exception>

namespace tessary {

class ICrashReporting {
public:
    virtual ~ICrashReporting() = default;
    /// Reports an error that the game survived.
    virtual void LogException(const std::exception& exception) = 0;
};

}  // namespace tessary
