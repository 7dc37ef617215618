/*
 * Draws a month as day cells made from a template and passes on taps as day numbers. Init fills
 * month from the six-week table and shows the cells that exist; MakeTheRest then adds the others
 * over later frames. The entry for day N is at N - 1 in both cells and month, and cells may lag
 * behind month. Changes to a day are therefore stored first and drawn only if its cell exists, and
 * Show applies them when the cell is made.
 */
#include "daily/calendar/internal/calendar_exposer.h"

#include "platform/enum_name.h"
#include "platform/text/strings.h"
#include "ui/buttons/button.h"

namespace tessary::daily {
namespace {

constexpr int DaysMadePerFrame = 3;

}  // namespace

void DailyPuzzleDayExposer::Init(const DailyPuzzleDayInfo& dayInfo) const {
    using enum DailyPuzzleDayBackgroundState;
    Set("day", dayInfo.DayNumber);
    Set("gridsDone", dayInfo.CompletedGridCount);
    // Locked wins over Completed, so a finished day that lies ahead after the clock was set back
    // is shown as locked.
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
        cellClicks.Clear();
    }
    // Hides the cells first because the new month may be shorter: after 31 days, a month of 30
    // leaves the last cell hidden.
    for (const Node& cell : cells) cell.SetActive(false);
    month.clear();
    selected.reset();
    for (int slot = 0; slot < std::ssize(daysInfos); ++slot) {
        const DailyPuzzleDayInfo& day = daysInfos[slot];
        if (day.ActiveDay) month.emplace_back(slot, day);
    }
    // Index 35 is the first slot of the sixth week. A 31-day month starting on Saturday ends at 5
    // + 31 - 1 = 35 and needs six rows; starting on Friday it ends at 34 and fits in five.
    Set("weeks", daysInfos[5 * DaysPerWeek].ActiveDay ? 6 : 5);
    WriteLegend();

    // None is made in the frame of the tap that opened the menu.
    for (int day = 1; day <= std::min(std::ssize(cells), std::ssize(month)); ++day) Show(day);
    if (cells.size() < month.size()) MakeTheRest(making.Renew(Token())).Forget();
}

void DailyPuzzleCalendarExposer::RefreshDay(const DailyPuzzleDayInfo& dayInfo) {
    // Must come before Show, which would otherwise paint the day as selected again.
    if (selected == dayInfo.DayNumber) selected.reset();
    if (dayInfo.DayNumber > std::ssize(month)) return;
    month[dayInfo.DayNumber - 1].second = dayInfo;
    if (dayInfo.DayNumber <= std::ssize(cells)) Show(dayInfo.DayNumber);
}

void DailyPuzzleCalendarExposer::SetDaySelected(int day) {
    // Does not repaint the day selected before; the caller does that first through RefreshDay.
    selected = day;
    if (day <= std::ssize(cells)) GetDayExposer(day).SetVisualState(DailyPuzzleDayBackgroundState::Selected);
}

DailyPuzzleDayExposer& DailyPuzzleCalendarExposer::GetDayExposer(int day) {
    MakeUpTo(day);
    // A day outside the month makes at() throw, as MakeUpTo stops at the month's last day.
    return cells.at(day - 1).Component<DailyPuzzleDayExposer>();
}

void DailyPuzzleCalendarExposer::MakeUpTo(int day) {
    while (std::ssize(cells) < std::min(day, static_cast<int>(month.size()))) {
        AddCell();
        Show(static_cast<int>(cells.size()));
    }
}

Task<> DailyPuzzleCalendarExposer::MakeTheRest(CancellationToken token) {
    // The menu's content stays transparent until the menu is open, which is longer than the month takes to make.
    while (cells.size() < month.size()) {
        co_await DelayFrames(1, token);
        // A month of 31 days takes 11 frames from nothing: ten make 30, and the last asks for 33
        // but is held to 31.
        MakeUpTo(static_cast<int>(cells.size()) + DaysMadePerFrame);
    }
}

void DailyPuzzleCalendarExposer::Show(int day) {
    const auto& [slot, info] = month.at(day - 1);
    DailyPuzzleDayExposer& cell = cells.at(day - 1).Component<DailyPuzzleDayExposer>();
    cell.Set("slot", slot);
    cell.Init(info);
    if (selected == day) cell.SetVisualState(DailyPuzzleDayBackgroundState::Selected);
}

void DailyPuzzleCalendarExposer::AddCell() {
    const Node& cell = cells.emplace_back(cellTemplate.Instantiate(cellArea));
    const int day = static_cast<int>(cells.size());
    const Observable<> click = cell.Component<ui::IButton>().OnClickAsObservable();
    // The day is captured by value, since the reference to the cell may dangle once the vector
    // grows.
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
        // Taking the first letter in UTF-16 keeps a Cyrillic letter whole, where the first byte of
        // UTF-8 would be half of it.
        const std::u16string name = ToUtf16(localization->Get(key));
        initials.emplace_back(ToUtf8(ToUpper(name.substr(0, 1))));
    }
    Set("legend", initials);
}

}  // namespace tessary::daily
