/*
 * Converts a clock's UTC time to whole microseconds for time stamps; the division drops ticks
 * short of a microsecond.
 */
#pragma once

#include <cstdint>

#include "platform/time/clock.h"

namespace tessary::analytics::TimeHelper {

/// Microseconds since 1970, UTC.
inline int64_t GetTs(const IClock& clock) {
    constexpr int64_t TicksPerMicrosecond = TimeSpan::TicksPerMillisecond / 1000;
    return (clock.UtcNow() - DateTime::UnixEpoch()).Ticks() / TicksPerMicrosecond;
}

}  // namespace tessary::analytics::TimeHelper
