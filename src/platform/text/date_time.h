#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessary {

struct Culture;

/// A duration in ticks of 100 ns, the unit of every stored date.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : ticks(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan Zero() { return {}; }
    static constexpr TimeSpan MaxValue() { return FromTicks(INT64_MAX); }
    static constexpr TimeSpan FromTicks(int64_t ticks) {
        TimeSpan span;
        span.ticks = ticks;
        return span;
    }
    static constexpr TimeSpan FromMilliseconds(double value) { return Scaled(value, TicksPerMillisecond); }
    static constexpr TimeSpan FromSeconds(double value) { return Scaled(value, TicksPerSecond); }
    static constexpr TimeSpan FromMinutes(double value) { return Scaled(value, TicksPerMinute); }
    static constexpr TimeSpan FromHours(double value) { return Scaled(value, TicksPerHour); }
    static constexpr TimeSpan FromDays(double value) { return Scaled(value, TicksPerDay); }

    /// Reads the form that ToString writes.
    static std::optional<TimeSpan> TryParse(std::string_view text);

    constexpr int64_t Ticks() const { return ticks; }
    constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
    constexpr double TotalDays() const { return In(TicksPerDay); }
    constexpr double TotalHours() const { return In(TicksPerHour); }
    constexpr double TotalMinutes() const { return In(TicksPerMinute); }
    constexpr double TotalSeconds() const { return In(TicksPerSecond); }
    constexpr double TotalMilliseconds() const { return In(TicksPerMillisecond); }

    /// To the nearest whole millisecond, halves away from zero.
    constexpr TimeSpan RoundedToMilliseconds() const {
        return FromTicks(Scaled(TotalMilliseconds(), 1).ticks * TicksPerMillisecond);
    }

    /// "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return FromTicks(-ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return FromTicks(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return FromTicks(ticks - other.ticks); }
    constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

private:
    // Saturates, because durations also come from servers and configuration values.
    static constexpr TimeSpan Scaled(double value, int64_t unit) {
        constexpr double limit = 9e18;
        const double scaled = value * static_cast<double>(unit);
        if (scaled > -limit && scaled < limit) return FromTicks(static_cast<int64_t>(scaled + (scaled < 0 ? -.5 : .5)));
        return FromTicks(scaled < 0 ? -INT64_MAX : INT64_MAX);
    }
    constexpr double In(int64_t unit) const { return static_cast<double>(ticks) / static_cast<double>(unit); }

    int64_t ticks = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };
enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A wall-clock reading in ticks since 0001-01-01. Comparison and subtraction ignore the kind; arithmetic stops at
/// MinValue and MaxValue. The current time comes from the injected clock, never from here.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws std::out_of_range for a date that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return {}; }
    static constexpr DateTime MaxValue() { return FromTicks(MaxTicks); }
    static constexpr DateTime UnixEpoch() { return FromTicks(621'355'968'000'000'000, DateTimeKind::Utc); }
    static constexpr DateTime FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified) {
        DateTime date;
        date.ticks = ticks < 0 ? 0 : ticks > MaxTicks ? MaxTicks : ticks;
        date.kind = kind;
        return date;
    }
    static DateTime FromUnixMilliseconds(int64_t milliseconds);
    static DateTime FromUnixSeconds(int64_t seconds);
    static int DaysInMonth(int year, int month);

    /// Reads ISO 8601 ("2027-03-01", "2027-03-01T10:00:00.5+01:00") or the invariant "03/01/2027 10:00:00".
    /// "Z" gives a UTC date, an offset gives the same instant in local time, and no zone gives an unspecified one.
    static std::optional<DateTime> TryParse(std::string_view text);
    /// Reads exactly `pattern`, made of yyyy, MM, M, dd, d, HH, H, mm, ss and literal characters.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);

    constexpr int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    int Year() const;
    int Month() const;
    int Day() const;
    constexpr tessary::DayOfWeek DayOfWeek() const {
        return static_cast<tessary::DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
    }
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(ticks % TimeSpan::TicksPerDay); }
    /// Midnight at the start of this day.
    constexpr DateTime Date() const { return *this - TimeOfDay(); }

    constexpr DateTime AddTicks(int64_t value) const {
        return FromTicks(value > MaxTicks ? MaxTicks : ticks + value, kind);
    }
    constexpr DateTime AddMilliseconds(double value) const { return *this + TimeSpan::FromMilliseconds(value); }
    constexpr DateTime AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
    constexpr DateTime AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
    constexpr DateTime AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
    constexpr DateTime AddDays(double value) const { return *this + TimeSpan::FromDays(value); }
    /// A day that the new month lacks becomes its last day.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(12 * years); }

    constexpr DateTime WithKind(DateTimeKind newKind) const { return FromTicks(ticks, newKind); }
    /// In the device's time zone. An unspecified date counts as UTC.
    DateTime ToLocalTime() const;
    /// An unspecified date counts as local.
    DateTime ToUniversalTime() const;
    /// A local date is converted first; an unspecified one counts as UTC.
    int64_t ToUnixMilliseconds() const;
    int64_t ToUnixSeconds() const { return ToUnixMilliseconds() / 1000; }

    /// `pattern` is "o" (ISO 8601 with seven decimals and the zone), "s" (ISO 8601 to the second), or is made of
    /// yyyy yy MMMM MMM MM M dddd ddd dd d HH H hh h tt mm m ss s f… F… K zzz, 'quoted text' and literal characters.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
    /// The same with the culture's names of months and days.
    std::string ToString(std::string_view pattern, const Culture& culture) const;

    constexpr bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    constexpr auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }
    constexpr DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    constexpr DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

private:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace tessary
