/*
 * Turns dates into calendar columns and into the localization keys for day and month names.
 */
#pragma once

#include <array>
#include <string>
#include <utility>

#include "platform/text/date_time.h"

namespace tessary::daily {

inline constexpr int DaysPerWeek = 7;

/// The calendar's weeks start on Monday.
namespace DailyPuzzleDateTimeHelper {

inline int ToDayIndex(DayOfWeek day) {
    // Moves Sunday from first to last: Sunday, 0, becomes (0 + 6) % 7 = 6, and Monday, 1, becomes
    // 0.
    return (std::to_underlying(day) + DaysPerWeek - 1) % DaysPerWeek;
}

inline std::string DayOfWeekKey(int column) {
    constexpr std::array Names{"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    return std::string("DayOfWeek_") + Names.at(column);
}

inline std::string MonthKey(DateTime date) {
    return "Month_" + date.ToString("MMMM");
}

}  // namespace DailyPuzzleDateTimeHelper
}  // namespace tessary::daily
