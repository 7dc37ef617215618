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
    /// Draws the month, with no day selected. The first time, the days are made over a few frames, in which the menu
    /// has yet to show; what is said of a day still to come is kept for it.
    void Init(const CalendarInfos& daysInfos);
    void RefreshDay(const DailyPuzzleDayInfo& dayInfo);
    void SetDaySelected(int day);
    Task<int> WaitForDayButtonClick(const CancellationToken& token) const { return dayTapped.FirstAsync(token); }
    /// Made now if it was still to come.
    DailyPuzzleDayExposer& GetDayExposer(int day);

private:
    void AddCell();
    void MakeUpTo(int day);
    Task<> MakeTheRest(CancellationToken token);
    void Show(int day);
    void WriteLegend() const;

    /// Made as they are first needed, since many players never open the calendar; they go with the menu's copy.
    std::vector<Node> cells;
    DisposableBag cellClicks;
    /// The month on show, a day to an entry: its place in the six weeks and what it shows.
    std::vector<std::pair<int, DailyPuzzleDayInfo>> month;
    std::optional<int> selected;
    CancellationTokenSource making;
    Subject<int> dayTapped;

    Template cellTemplate = Find("cell");
    Node cellArea = Find("cellArea");
    Inject<framework::ILocalizationManager> localization;
};

}  // namespace tessary::daily
