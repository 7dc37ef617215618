/*
 * Supplies wall-clock time from the system clock, or from a set moment plus the unscaled time the
 * current frame loop has run since. The stepped clock therefore stands still between steps, and
 * needs a current frame loop from its construction on.
 */
#include "platform/time/clock.h"

#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/time/frame_loop.h"

namespace tessary {

DateTime SystemClock::Now() const {
    return UtcNow().ToLocalTime();
}

DateTime SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds.
    return DateTime::UnixEpoch().AddTicks(std::chrono::nanoseconds(sinceEpoch).count() / 100);
}

SteppedClock::SteppedClock() {
    SetUtcOffset(0);
    Set(DateTime(2027, 3, 1, 10));
}

void SteppedClock::SetUtcOffset(double hours) {
    offsetHours = hours;
    // Dates convert in the process's zone, which must agree with this clock. POSIX counts hours west.
    const long minutes = std::lround(std::abs(hours) * 60);
    // Hence the turned sign: 5.5 hours is 330 minutes and gives "LOC-5:30".
    setenv("TZ", fmt::format("LOC{}{}:{:02}", hours > 0 ? '-' : '+', minutes / 60, minutes % 60).c_str(), 1);
    tzset();
}

void SteppedClock::Set(DateTime local) {
    setTo = local.WithKind(DateTimeKind::Local);
    setAt = FrameLoop::Current().Time(TimeMode::Unscaled);
}

DateTime SteppedClock::Now() const {
    return setTo.AddSeconds(FrameLoop::Current().Time(TimeMode::Unscaled) - setAt);
}

DateTime SteppedClock::UtcNow() const {
    // With an offset of 2, 10:00 local becomes 08:00 UTC.
    return Now().AddHours(-offsetHours).WithKind(DateTimeKind::Utc);
}

}  // namespace tessary
