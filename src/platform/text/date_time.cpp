/*
 * Converts between tick counts and the calendar, the device's time zone and Unix time. Calendar
 * work uses std::chrono day counts from 1970, so the constructor and the year, month and day
 * getters go through UnixEpoch. The C library gives the local offset for an instant in UTC, which
 * ToLocalTime can use directly and ToUniversalTime has to approach in two steps.
 */
#include "platform/text/date_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

namespace tessary {
namespace {

// Cuts to midnight first because Days() rounds toward zero: 1969-12-31 18:00 is a quarter of a day
// before the epoch and would count as day 0, while its midnight gives -1.
std::chrono::year_month_day CivilDate(DateTime date) {
    return std::chrono::sys_days{std::chrono::days{(date.Date() - DateTime::UnixEpoch()).Days()}};
}

TimeSpan LocalOffsetAt(DateTime utc) {
    const auto seconds = static_cast<std::time_t>((utc - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerSecond);
    std::tm local{};
    tzset();
    localtime_r(&seconds, &local);
    // Whole minutes, as an ISO offset has: the zones of past centuries count seconds too.
    return TimeSpan::FromTicks(local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    // Year and month are tested first, since DaysInMonth needs a real month.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, DaysInMonth(year, month)) ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        throw std::out_of_range("No such date or time of day");
    }
    const std::chrono::sys_days days = std::chrono::year{year} / month / day;
    const TimeSpan sinceEpoch(static_cast<int>(days.time_since_epoch().count()), hour, minute, second);
    *this = (UnixEpoch() + sinceEpoch).WithKind(kind);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    constexpr int64_t limit = MaxTicks / TimeSpan::TicksPerMillisecond;
    // Clamping before the multiplication prevents overflow; AddTicks then stops the sum at
    // MinValue or MaxValue.
    return UnixEpoch().AddTicks(std::clamp(milliseconds, -limit, limit) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t limit = MaxTicks / TimeSpan::TicksPerSecond;
    return FromUnixMilliseconds(std::clamp(seconds, -limit, limit) * 1000);
}

int DateTime::DaysInMonth(int year, int month) {
    return static_cast<int>(static_cast<unsigned>((std::chrono::year{year} / month / std::chrono::last).day()));
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(*this).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(*this).day()));
}

DateTime DateTime::AddMonths(int months) const {
    // 12 is January of year 1 and the upper bound is December 9999. For 2027-01-31 plus one month
    // the index is 24325, which gives year 2027, month 2 and, through the min below, day 28.
    const int index = std::clamp(Year() * 12 + Month() - 1 + months, 12, 9999 * 12 + 11);
    const int year = index / 12;
    const int month = index % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))).WithKind(kind) + TimeOfDay();
}

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return (*this + LocalOffsetAt(*this)).WithKind(DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    // The offset depends on the instant being looked for, so a first guess is refined once.
    const DateTime guess = *this - LocalOffsetAt(*this);
    // In a zone that moves from -5 to -4 hours at 07:00 UTC, local 04:00 that day is first guessed
    // as 09:00 UTC; the offset there is -4, which gives 08:00.
    return (*this - LocalOffsetAt(guess)).WithKind(DateTimeKind::Utc);
}

int64_t DateTime::ToUnixMilliseconds() const {
    const DateTime utc = kind == DateTimeKind::Local ? ToUniversalTime() : *this;
    return (utc - UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
}

}  // namespace tessary
