#pragma once

#include "platform/text/date_time.h"

namespace tessary {

/// The device's wall clock.
class IClock {
public:
    virtual ~IClock() = default;
    /// Local time.
    virtual DateTime Now() const = 0;
    virtual DateTime UtcNow() const = 0;
};

class SystemClock final : public IClock {
public:
    DateTime Now() const override;
    DateTime UtcNow() const override;
};

/// A wall clock that moves with the frame loop and can be set.
class SteppedClock final : public IClock {
public:
    /// Starts on Monday 1 March 2027 at ten, in UTC.
    SteppedClock();

    void Set(DateTime local);
    void SetUtcOffset(double hours);

    DateTime Now() const override;
    DateTime UtcNow() const override;

private:
    DateTime setTo;
    double setAt = 0;
    double offsetHours = 0;
};

}  // namespace tessary
