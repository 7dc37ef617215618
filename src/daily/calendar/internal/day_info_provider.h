#pragma once

#include <array>
#include <optional>

#include "daily/calendar/internal/date_time_helper.h"
#include "daily/puzzle/daily_puzzle.h"
#include "framework/core/controller.h"
#include "levels/user/level_completion.h"
#include "platform/time/clock.h"

namespace tessary::daily {

/// One cell of the calendar. The default one lies outside the month.
struct DailyPuzzleDayInfo {
    bool ActiveDay = false;
    int DayNumber = 0;
    /// Not after today.
    bool Accessible = false;
    bool IsUnlocked = false;
    bool IsCompleted = false;
    int CompletedGridCount = 0;
};

/// Six weeks that start on Monday, row by row.
using CalendarInfos = std::array<DailyPuzzleDayInfo, 6 * DaysPerWeek>;

/// Answers the calendar's questions from the save as it is at that moment.
class DailyPuzzleDayInfoProvider final : public AbstractController {
public:
    CalendarInfos GetCalendarInfos(DateTime calendarTime) const;
    DailyPuzzleDayInfo GetDayInfoForDay(DateTime date) const;
    /// The day that the player was at, else today, else the earliest one left; none when all are complete.
    std::optional<DateTime> GetAutoSelectedDayInfo(std::optional<DateTime> selected) const;
    bool ShouldPayForDay(DateTime day) const;
    bool CanPlayDay(DateTime day) const;
    bool IsUnlock(DateTime day) const { return save->IsUnlock(day); }
    /// The date of the last daily grid completed since the game started.
    std::optional<DateTime> LastDayCompleted() const { return lastDayCompleted; }

private:
    void InitializeController() override;

    std::optional<DateTime> lastDayCompleted;

    Inject<IDailySaveDataProvider> save;
    Inject<levels::IGameCompletedStream> gameCompleted;
    Inject<IClock> clock;
};

}  // namespace tessary::daily
