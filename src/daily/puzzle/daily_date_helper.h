#pragma once

#include "platform/text/date_time.h"

namespace tessary::daily::DailyDateHelper {

inline bool AreDateTimeEqual(DateTime first, DateTime second) {
    return first.Date() == second.Date();
}

inline bool AreDateTimeInSameMonth(DateTime first, DateTime second) {
    return first.Year() == second.Year() && first.Month() == second.Month();
}

inline int DaysInMonthOf(DateTime date) {
    return DateTime::DaysInMonth(date.Year(), date.Month());
}

/// Midnight of that day, from 1. Throws std::out_of_range past the month's end.
inline DateTime DayOfMonth(DateTime monthDate, int day) {
    return {monthDate.Year(), monthDate.Month(), day};
}

/// Today and the earlier days of the month can be played.
inline bool DateTimeIsAccessible(DateTime date, DateTime now) {
    return date.Month() == now.Month() && date.Day() <= now.Day();
}

}  // namespace tessary::daily::DailyDateHelper
