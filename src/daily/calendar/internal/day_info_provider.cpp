/*
 * Answers what the calendar needs to know about a day by joining the save with the clock. Nothing
 * about a day is cached here, so each answer reflects the save and the time at the moment of the
 * call. The month table, the automatic selection and the payment rule all rest on the same tests.
 */
#include "daily/calendar/internal/day_info_provider.h"

#include "daily/puzzle/daily_date_helper.h"
#include "platform/log.h"

namespace tessary::daily {

using namespace DailyDateHelper;

void DailyPuzzleDayInfoProvider::InitializeController() {
    gameCompleted
        ->Subscribe([this](const levels::EndGameResult& result) {
            const levels::ILevelConfiguration& level = *result.CompletedLevel;
            // Other kinds of level leave the last completed day as it was.
            if (level.LevelType() == levels::LevelType::DailyPuzzle) lastDayCompleted = level.Date();
        })
        .AddTo(Disposable);
}

CalendarInfos DailyPuzzleDayInfoProvider::GetCalendarInfos(DateTime calendarTime) const {
    CalendarInfos cells;
    const int first = DailyPuzzleDateTimeHelper::ToDayIndex(DayOfMonth(calendarTime, 1).DayOfWeek());
    for (int day = 1; day <= DaysInMonthOf(calendarTime); ++day)
        cells[first + day - 1] = GetDayInfoForDay(DayOfMonth(calendarTime, day));
    return cells;
}

DailyPuzzleDayInfo DailyPuzzleDayInfoProvider::GetDayInfoForDay(DateTime date) const {
    return {.ActiveDay = true,
            .DayNumber = date.Day(),
            .Accessible = DateTimeIsAccessible(date, clock->Now()),
            .IsUnlocked = save->IsUnlock(date),
            .IsCompleted = save->IsCompletedGrid(date),
            .CompletedGridCount = save->CompletedGridForDay(date)};
}

std::optional<DateTime> DailyPuzzleDayInfoProvider::GetAutoSelectedDayInfo(std::optional<DateTime> selected) const {
    const DateTime now = clock->Now();
    // A clock set back can leave the selection in the future, where its play button would only fail.
    const bool keep = selected && DateTimeIsAccessible(*selected, now) && save->IsUnlock(*selected) &&
                      !save->IsCompletedGrid(*selected);
    if (keep) return selected;
    const DateTime today = now.Date();
    if (!save->IsCompletedGrid(today)) return today;
    // With today finished, the earliest unfinished day of the month is offered, even if it must be
    // paid for. On the 10th, with the 1st and 2nd also done, that is the 3rd.
    for (DateTime day = DayOfMonth(today, 1); day < today; day = day.AddDays(1)) {
        if (!save->IsCompletedGrid(day)) return day;
    }
    return std::nullopt;
}

bool DailyPuzzleDayInfoProvider::ShouldPayForDay(DateTime day) const {
    const DateTime now = clock->Now();
    if (!DateTimeIsAccessible(day, now)) {
        Log::Warning("#Daily puzzle# Try to get should play for a day that is not accessible day {}", day.ToString());
        return false;
    }
    // Today never costs anything, and neither does a day already unlocked or finished.
    return !AreDateTimeEqual(day, now) && !save->IsUnlock(day) && !save->IsCompletedGrid(day);
}

bool DailyPuzzleDayInfoProvider::CanPlayDay(DateTime day) const {
    const DailyPuzzleDayInfo info = GetDayInfoForDay(day);
    return info.Accessible && info.IsUnlocked && !info.IsCompleted;
}

}  // namespace tessary::daily
