/*
 * Writes dates and durations as text and reads them back. Both directions walk a pattern as runs
 * of one repeated character: DateTime::ToString hands unquoted runs to AppendField, and
 * Scanner::Date matches runs against the text. Parsers run inside ScanWhole, which gives them a
 * Scanner that consumes the text from the left, requires that nothing is left over and turns
 * std::out_of_range into nullopt. A parser can therefore be a straight sequence of steps with no
 * checks between them.
 */
#include <algorithm>
#include <stdexcept>

#include "platform/text/culture.h"
#include "platform/text/date_time.h"
#include "platform/text/strings.h"

namespace tessary {
namespace {

constexpr size_t FractionDigits = 7;

std::string Padded(int64_t value, size_t width) {
    return PadLeft(std::to_string(value), width, '0');
}

// Needs a non-empty pattern. "MMM d" gives 3; if no other character follows, the min turns npos
// into the full size.
size_t RunLength(std::string_view pattern) {
    return std::min(pattern.find_first_not_of(pattern[0]), pattern.size());
}

// 50 ticks become "0000050". The ticks must not be negative, or a minus sign would land among the
// digits.
std::string Fraction(int64_t ticks) {
    return Padded(ticks % TimeSpan::TicksPerSecond, FractionDigits);
}

// Subtraction ignores the kind, so the local reading minus the UTC reading is the offset itself.
// The sign is written apart from the absolute value, because hours and minutes would otherwise
// each carry a minus.
std::string ZoneOffset(DateTime date) {
    const TimeSpan offset = date - date.ToUniversalTime();
    const TimeSpan size = std::max(offset, -offset);
    return (offset < TimeSpan::Zero() ? "-" : "+") + Padded(size.Hours(), 2) + ":" + Padded(size.Minutes(), 2);
}

void AppendField(std::string& text, char letter, size_t count, DateTime date, const Culture& culture) {
    const auto month = static_cast<size_t>(date.Month() - 1);
    const auto weekday = static_cast<size_t>(date.DayOfWeek());
    switch (letter) {
        case 'y': text += Padded(count <= 2 ? date.Year() % 100 : date.Year(), count); break;
        case 'M':
            if (count <= 2)
                text += Padded(date.Month(), count);
            else
                text += (count == 3 ? culture.AbbreviatedMonthNames : culture.MonthNames)[month];
            break;
        case 'd':
            if (count <= 2)
                text += Padded(date.Day(), count);
            else
                text += (count == 3 ? culture.AbbreviatedDayNames : culture.DayNames)[weekday];
            break;
        case 'H': text += Padded(date.Hour(), count); break;
        // Maps 0 and 12 to 12, and 13 to 1.
        case 'h': text += Padded((date.Hour() + 11) % 12 + 1, count); break;
        case 't': text += date.Hour() < 12 ? "AM" : "PM"; break;
        case 'm': text += Padded(date.Minute(), count); break;
        case 's': text += Padded(date.Second(), count); break;
        // Cuts instead of rounding: .9996 with "fff" gives 999. Rounding up could require a carry
        // into seconds that are already written.
        case 'f': text += Fraction(date.Ticks()).substr(0, count); break;
        case 'F': {
            std::string digits = Fraction(date.Ticks()).substr(0, count);
            digits.erase(digits.find_last_not_of('0') + 1);
            // When no digits are left, the point before them goes too: "ss.FFF" gives "07" for a
            // whole second and "07.5" for half a second more.
            if (digits.empty() && text.ends_with('.')) text.pop_back();
            text += digits;
            break;
        }
        case 'z': text += ZoneOffset(date); break;
        case 'K':
            // An unspecified date gets no zone here, and TryParse reads a text without a zone as
            // unspecified again.
            if (date.Kind() == DateTimeKind::Utc) text += 'Z';
            if (date.Kind() == DateTimeKind::Local) text += ZoneOffset(date);
            break;
        // Separators such as '/' and ':' arrive here and are copied as they stand; the culture
        // supplies only names.
        default: text.append(count, letter);
    }
}

/// Consumes a text from the left; anything unexpected throws std::out_of_range, as an impossible date does.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }
    bool Skip(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }
    void Expect(char expected) { Require(Skip(expected)); }
    void ExpectEnd() const { Require(AtEnd()); }

    // Callers ask for at least one digit and allow at most seven, so TryParseInt gets a number
    // that fits an int.
    int Number(size_t minDigits, size_t maxDigits) {
        const std::string_view digits = Digits(maxDigits);
        Require(digits.size() >= minDigits);
        return *TryParseInt(digits);
    }

    /// The decimals of a second, if a point comes next.
    TimeSpan Decimals() {
        if (!Skip('.')) return {};
        std::string digits(Digits(rest.size()));
        Require(!digits.empty());
        // Pads or cuts to whole ticks: "5" becomes "5000000", half a second, and an eighth digit
        // is dropped.
        digits.resize(FractionDigits, '0');
        return TimeSpan::FromTicks(*TryParseInt(digits));
    }

    DateTime Date(std::string_view pattern) {
        // Fields missing from the pattern keep these values, so a pattern with only a time yields
        // that time on 0001-01-01, from which TimeOfDay() can take it.
        int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
        while (!pattern.empty()) {
            const size_t count = RunLength(pattern);
            switch (pattern[0]) {
                case 'y': year = Number(4, 4); break;
                // The run length is the least number of digits: "M" takes one or two, "MM" exactly
                // two. "MMM" would need three where two are allowed, so it fails.
                case 'M': month = Number(count, 2); break;
                case 'd': day = Number(count, 2); break;
                case 'H': hour = Number(count, 2); break;
                case 'm': minute = Number(count, 2); break;
                case 's': second = Number(count, 2); break;
                default:
                    for (size_t i = 0; i < count; ++i) Expect(pattern[0]);
            }
            pattern.remove_prefix(count);
        }
        // The constructor checks the ranges; its std::out_of_range reaches ScanWhole just as a
        // mismatch does.
        return {year, month, day, hour, minute, second};
    }

    TimeSpan TimeOfDay() {
        TimeSpan time = Date("H:mm").TimeOfDay();
        if (Skip(':')) time += Date("ss").TimeOfDay();
        return time + Decimals();
    }

    DateTime Zoned(DateTime date) {
        if (Skip('Z')) return date.WithKind(DateTimeKind::Utc);
        // Removing the offset leaves a UTC reading of unspecified kind, which ToLocalTime counts
        // as UTC: 10:00+01:00 becomes 09:00 UTC and then local time.
        if (Skip('+')) return (date - Date("HH:mm").TimeOfDay()).ToLocalTime();
        if (Skip('-')) return (date + Date("HH:mm").TimeOfDay()).ToLocalTime();
        return date;
    }

private:
    static void Require(bool condition) {
        if (!condition) throw std::out_of_range("Not a date or a duration");
    }

    std::string_view Digits(size_t maxCount) {
        const std::string_view digits = rest.substr(0, std::min(rest.find_first_not_of("0123456789"), maxCount));
        rest.remove_prefix(digits.size());
        return digits;
    }

    std::string_view rest;
};

template <class Read>
auto ScanWhole(std::string_view text, Read read) -> std::optional<std::invoke_result_t<Read, Scanner&>> {
    try {
        Scanner scanner(text);
        auto value = read(scanner);
        scanner.ExpectEnd();
        return value;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace

std::string TimeSpan::ToString() const {
    const TimeSpan size = std::max(*this, -*this);
    std::string text = ticks < 0 ? "-" : "";
    if (size.Days() != 0) text += std::to_string(size.Days()) + ".";
    text += Padded(size.Hours(), 2) + ":" + Padded(size.Minutes(), 2) + ":" + Padded(size.Seconds(), 2);
    // The fraction comes from the absolute value, since a negative remainder would print its own
    // minus.
    if (ticks % TicksPerSecond != 0) text += "." + Fraction(size.ticks);
    return text;
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    // A point before the first colon ends the days, as in "1.02:00:00"; in "00:00:01.5" it starts
    // the decimals. This is settled up front because the Scanner does not look ahead.
    return ScanWhole(text, [hasDays = text.find('.') < text.find(':')](Scanner& scanner) {
        const bool negative = scanner.Skip('-');
        TimeSpan span;
        if (hasDays) {
            // Seven digits are at most 9,999,999 days, about 8.64e18 ticks, which fits int64_t
            // even with a time of day added.
            span = FromDays(scanner.Number(1, 7));
            scanner.Expect('.');
        }
        span += scanner.TimeOfDay();
        // Negated last, so that the minus covers days and time alike.
        return negative ? -span : span;
    });
}

std::string DateTime::ToString(std::string_view pattern) const {
    return ToString(pattern, Culture::Invariant());
}

std::string DateTime::ToString(std::string_view pattern, const Culture& culture) const {
    if (pattern == "o" || pattern == "O") pattern = "yyyy-MM-ddTHH:mm:ss.fffffffK";
    if (pattern == "s") pattern = "yyyy-MM-ddTHH:mm:ss";
    std::string text;
    while (!pattern.empty()) {
        size_t length = RunLength(pattern);
        if (pattern[0] == '\'') {
            // For "'at' HH" this takes the two letters, and length becomes 4 to pass both quotes.
            // Without a closing quote the rest of the pattern is literal, and the min keeps length
            // inside it.
            const std::string_view quoted = pattern.substr(1, pattern.find('\'', 1) - 1);
            text += quoted;
            length = std::min(quoted.size() + 2, pattern.size());
        } else {
            AppendField(text, pattern[0], length, *this, culture);
        }
        pattern.remove_prefix(length);
    }
    return text;
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // A slash selects the invariant form, where month and day may have one digit; the ISO form
    // needs two.
    return ScanWhole(Trim(text), [iso = !text.contains('/')](Scanner& scanner) {
        DateTime date = scanner.Date(iso ? "yyyy-MM-dd" : "M/d/yyyy");
        if (scanner.Skip('T') || scanner.Skip(' ')) date += scanner.TimeOfDay();
        return scanner.Zoned(date);
    });
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    // Scanner::Date knows no decimals and no zone, so this pattern is left to TryParse. Other
    // patterns read the text untrimmed and give an unspecified date.
    if (pattern == "o" || pattern == "O") return TryParse(text);
    return ScanWhole(text, [pattern](Scanner& scanner) { return scanner.Date(pattern); });
}

}  // namespace tessary
