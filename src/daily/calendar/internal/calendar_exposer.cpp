#include "daily/calendar/internal/calendar_exposer.h"

#include "platform/enum_name.h"
#include "platform/text/strings.h"
#include "ui/buttons/button.h"

namespace tessary::daily {

void DailyPuzzleDayExposer::Init(const DailyPuzzleDayInfo& dayInfo) const {
    using enum DailyPuzzleDayBackgroundState;
    Set("day", dayInfo.DayNumber);
    Set("gridsDone", dayInfo.CompletedGridCount);
    SetVisualState(!dayInfo.Accessible ? Locked : dayInfo.IsCompleted ? Completed : NotCompleted);
    SetActive(true);
}

void DailyPuzzleDayExposer::SetVisualState(DailyPuzzleDayBackgroundState state) const {
    Set("look", EnumName(state));
}

void DailyPuzzleCalendarExposer::Init(const CalendarInfos& daysInfos) {
    // The menu is made anew after it was let go, and its days went with the old copy.
    if (!cells.empty() && !cells.front()) {
        cells.clear();
        cellClicks.Dispose();
    }
    for (const Node& cell : cells) cell.SetActive(false);
    for (int slot = 0; slot < std::ssize(daysInfos); ++slot) {
        const DailyPuzzleDayInfo& day = daysInfos[slot];
        if (!day.ActiveDay) continue;
        if (day.DayNumber > std::ssize(cells)) AddCell();
        GetDayExposer(day.DayNumber).Set("slot", slot);
        RefreshDay(day);
    }
    Set("weeks", daysInfos[5 * DaysPerWeek].ActiveDay ? 6 : 5);
    WriteLegend();
}

void DailyPuzzleCalendarExposer::AddCell() {
    const Node& cell = cells.emplace_back(cellTemplate.Instantiate(cellArea));
    const int day = static_cast<int>(cells.size());
    const Observable<> click = cell.Component<ui::IButton>().OnClickAsObservable();
    click.Subscribe([this, day] { dayTapped.OnNext(day); }).AddTo(cellClicks);
}

void DailyPuzzleCalendarExposer::WriteLegend() const {
    Value::List initials;
    for (int column = 0; column < DaysPerWeek; ++column) {
        const std::string key = DailyPuzzleDateTimeHelper::DayOfWeekKey(column);
        // A calendar's initial is not always the name's first letter: Spanish writes X for miércoles.
        if (localization->HasKey(key + "_Initial")) {
            initials.emplace_back(localization->Get(key + "_Initial"));
            continue;
        }
        const std::u16string name = ToUtf16(localization->Get(key));
        initials.emplace_back(ToUtf8(ToUpper(name.substr(0, 1))));
    }
    Set("legend", initials);
}

}  // namespace tessary::daily
