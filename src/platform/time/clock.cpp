#include "platform/time/clock.h"

#include <chrono>

#include "platform/time/frame_loop.h"

namespace tessary {

DateTime SystemClock::Now() const { return UtcNow().ToLocalTime(); }

DateTime SystemClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch().AddTicks(std::chrono::nanoseconds(sinceEpoch).count() / 100);
}

SteppedClock::SteppedClock() { Set(DateTime(2027, 3, 1, 10)); }

void SteppedClock::Set(DateTime local) {
    setTo = local.WithKind(DateTimeKind::Local);
    setAt = FrameLoop::Current().Time(TimeMode::Unscaled);
}

DateTime SteppedClock::Now() const { return setTo.AddSeconds(FrameLoop::Current().Time(TimeMode::Unscaled) - setAt); }

DateTime SteppedClock::UtcNow() const { return Now().AddHours(-offsetHours).WithKind(DateTimeKind::Utc); }

}  // namespace tessary
