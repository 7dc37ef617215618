#pragma once

#include "daily/calendar/internal/day_info_provider.h"
#include "framework/localization/localization_manager.h"
#include "platform/engine/handles.h"
#include "platform/engine/scene_component.h"

namespace tessary::daily {

enum class DailyPuzzleDayBackgroundState { Completed = 0, NotCompleted = 1, Selected = 2, Locked = 3 };

/// A `DailyPuzzleDay`. It can be tapped only while it is `NotCompleted`.
class DailyPuzzleDayExposer : public SceneComponent {
public:
    void Init(const DailyPuzzleDayInfo& dayInfo) const;
    void SetVisualState(DailyPuzzleDayBackgroundState state) const;
};

/// A `DailyPuzzleCalendar`. Days are numbered from 1.
class DailyPuzzleCalendarExposer : public SceneComponent {
public:
    /// Draws the month, with no day selected.
    void Init(const CalendarInfos& daysInfos);
    void RefreshDay(const DailyPuzzleDayInfo& dayInfo) const { GetDayExposer(dayInfo.DayNumber).Init(dayInfo); }
    void SetDaySelected(int day) const { GetDayExposer(day).SetVisualState(DailyPuzzleDayBackgroundState::Selected); }
    Task<int> WaitForDayButtonClick(const CancellationToken& token) const { return dayTapped.FirstAsync(token); }
    DailyPuzzleDayExposer& GetDayExposer(int day) const { return cells.at(day - 1).Component<DailyPuzzleDayExposer>(); }

private:
    void AddCell();
    void WriteLegend() const;

    /// Made as they are first needed, since many players never open the calendar; they go with the menu's copy.
    std::vector<Node> cells;
    DisposableBag cellClicks;
    Subject<int> dayTapped;

    Template cellTemplate = Find("cell");
    Node cellArea = Find("cellArea");
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::daily
