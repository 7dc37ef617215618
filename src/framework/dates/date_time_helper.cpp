/*
 * Converts between dates, their fixed text form and Unix seconds, and answers questions about
 * durations and delays. The text overload parses first and then shares the DateTime conversion, so
 * both count from the same base.
 */
#include "framework/dates/date_time_helper.h"

#include "platform/text/format.h"

namespace tessary::framework::DateTimeHelper {

int64_t GetUnixTimestamp(const IClock& clock) {
    return ToUnixTimestamp(clock.UtcNow());
}

int64_t ToUnixTimestamp(DateTime dateTime) {
    // The division drops the fraction towards zero: 1.9 seconds after the base gives 1, and half a
    // second before it gives 0.
    return (dateTime - UnixBaseDateTime).Ticks() / TimeSpan::TicksPerSecond;
}

int64_t ToUnixTimestamp(std::string_view text) {
    return ToUnixTimestamp(ToDateTime(text));
}

DateTime ToDateTime(std::string_view text) {
    const std::optional<DateTime> date = DateTime::TryParseExact(text, DateFormat);
    if (!date) throw FormatException(Format("\"{0}\" is not a date in the form {1}", text, DateFormat));
    return *date;
}

std::string ToString(DateTime dateTime, const Culture& culture) {
    return dateTime.ToString(Replace(DateFormat, "/", culture.DateSeparator));
}

std::string GetHumanReadableDuration(int64_t durationInSeconds) {
    if (durationInSeconds < 60) return Format("{0}s", durationInSeconds);
    if (durationInSeconds < 3600) return Format("{0}:{1}", durationInSeconds / 60, durationInSeconds % 60);
    return TimeSpan::FromSeconds(static_cast<double>(durationInSeconds)).ToString();
}

bool IsDelayPassed(const IClock& clock, int64_t lastTimestamp, int64_t delayInSeconds) {
    // The comparison is strict: with a last timestamp of 100 and a delay of 60, the answer is
    // still false at 160 and turns true at 161.
    return lastTimestamp + delayInSeconds < GetUnixTimestamp(clock);
}

}  // namespace tessary::framework::DateTimeHelper
