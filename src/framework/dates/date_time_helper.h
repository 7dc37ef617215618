#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/text/culture.h"
#include "platform/time/clock.h"

namespace tessary::framework::DateTimeHelper {

inline constexpr DateTime UnixBaseDateTime = DateTime::UnixEpoch().WithKind(DateTimeKind::Unspecified);
inline constexpr std::string_view DateFormat = "dd/MM/yyyy H:mm";

int64_t GetUnixTimestamp(const IClock& clock);
/// Whole seconds. The zone is not looked at: a local time counts as if it were UTC.
int64_t ToUnixTimestamp(DateTime dateTime);
int64_t ToUnixTimestamp(std::string_view text);

/// Throws FormatException unless the text is exactly in DateFormat.
DateTime ToDateTime(std::string_view text);
/// DateFormat with the culture's date separator.
std::string ToString(DateTime dateTime, const Culture& culture = Culture::Invariant());

/// "45s", "1:5", "01:00:00"
std::string GetHumanReadableDuration(int64_t durationInSeconds);
bool IsDelayPassed(const IClock& clock, int64_t lastTimestamp, int64_t delayInSeconds);

}  // namespace tessary::framework::DateTimeHelper
