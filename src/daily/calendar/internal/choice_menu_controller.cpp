/*
 * Runs the calendar menu from opening to leaving. The menu state starts a life task when the menu
 * begins to open and cancels it once the menu is no longer visible. That task prepares the month
 * while the content is transparent, fades it in, then loops over the player's actions. The shown
 * month and the selected day are shared with the action handlers and outlive a visit, so each
 * opening checks them against the clock and the save.
 */
#include "daily/calendar/internal/choice_menu_controller.h"

#include "daily/puzzle/daily_date_helper.h"
#include "levels/config/default_config_keys.h"
#include "platform/log.h"

namespace tessary::daily {
namespace {

using menus::MenuState;

constexpr auto ThisMenu = menus::MenuType::DailyPuzzleMenu;
constexpr double FadeInDelay = 0.1;
constexpr double FadeInSeconds = 0.3;
constexpr int GridsPerDay = 2;

}  // namespace

void DailyPuzzleChoiceMenuController::InitializeController() {
    menuStates->Select([](const MenuState& menu) { return menu.IsOpening(ThisMenu); })
        .DistinctUntilChanged()
        .WhereTrue()
        .Subscribe([this] { MenuLifeTask(life.Renew(Token())).Forget(); })
        .AddTo(Disposable);
    menuStates->Where([](const MenuState& menu) { return !menu.IsVisible(ThisMenu); })
        .Subscribe([this] { life.Cancel(); })
        .AddTo(Disposable);

    const auto isCovered = [](const MenuState& menu, const menus::PopupState& popup) {
        return menu.IsOpen(ThisMenu) && !popup.IsClosed();
    };
    menuStates->CombineLatest(popups->CurrentPopupState(), isCovered)
        .DistinctUntilChanged()
        .Subscribe([this](bool covered) { view->SetAlpha(covered ? 0 : 1); })
        .AddTo(Disposable);
}

Task<> DailyPuzzleChoiceMenuController::MenuLifeTask(CancellationToken token) {
    co_await OpenMenuHandler(token);
    for (;;) {
        const Choice choice = co_await WaitForAction(token);
        // Stays Failed when Handle throws, so a logged error also brings up the popup.
        Outcome outcome = Outcome::Failed;
        try {
            outcome = co_await Handle(choice, token);
        } catch (const OperationCanceled&) {
            // Cancellation means the menu has gone, so it must end the loop and not count as an
            // error.
            throw;
        } catch (const std::exception& error) {
            Log::Exception(error);
        }
        if (outcome == Outcome::Leave) co_return;
        if (outcome == Outcome::Failed) co_await ShowErrorPopup(token);
    }
}

Task<> DailyPuzzleChoiceMenuController::ShowErrorPopup(CancellationToken token) const {
    Emit(WantToShowDailyPuzzleErrorPopup{});
    // The loop waits on this, so the buttons stay off until the popups are closed.
    return popups->WaitForAllPopupsClosed(token);
}

Task<> DailyPuzzleChoiceMenuController::OpenMenuHandler(CancellationToken token) {
    view->SetAlpha(0);
    view->SetInteractable(false);
    co_await InitMenuVisualState(token);
    co_await menuStates->Where([](const MenuState& menu) { return menu.IsOpen(ThisMenu); }).FirstAsync(token);
    co_await tessary::Delay(FadeInDelay, token);
    co_await view->FadeTask(true, FadeInSeconds, token);
    // Needs the shownMonth that InitMenuVisualState has just set.
    co_await progress->HandleGridCompletion(shownMonth, token);
}

Task<> DailyPuzzleChoiceMenuController::InitMenuVisualState(CancellationToken token) {
    // Must be read before the next line overwrites shownMonth; a day chosen in January is dropped
    // when the menu opens in February.
    if (HasMonthChanged()) selectedDay.reset();
    const DateTime now = shownMonth = CurrentDate();
    progress->InitProgressBarAndGifts(now);
    // Clears the calendar's own selection, so it has to come before SelectDay.
    view->Calendar().Init(days->GetCalendarInfos(now));
    // Today is free and is unlocked on opening, as play demands an unlocked day. A failed save is
    // only logged and the menu still opens.
    if (!days->IsUnlock(now)) save->UnlockDate(now).LogIfException();

    if (const std::optional<DateTime> day = days->GetAutoSelectedDayInfo(selectedDay)) {
        co_await SelectDay(*day, token);
    } else {
        SetNoDaySelected();
    }
}

Task<> DailyPuzzleChoiceMenuController::SelectDay(DateTime date, CancellationToken token) {
    const DailyPuzzleDayInfo day = days->GetDayInfoForDay(date);
    if (day.IsCompleted) co_return Log::Exception("#Daily_Puzzle# Trying to select a completed day");

    // Repaints the old day, so it must run while selectedDay still names it.
    ResetCurrentlySelectedDay();
    selectedDay = date;
    view->Calendar().SetDaySelected(day.DayNumber);
    if (days->ShouldPayForDay(date)) {
        co_await view->PlayArea().ShowDayLocked(DailyPuzzlePrice(), token);
    } else {
        // Shows the grids left: with one of two done, 2 - 1 = 1.
        co_await view->PlayArea().ShowDayUnlocked(GridsPerDay - day.CompletedGridCount, token);
    }
}

void DailyPuzzleChoiceMenuController::SetNoDaySelected() {
    selectedDay.reset();
    // Passes the start of tomorrow: at 18:30 on the 14th that is midnight at the start of the
    // 15th.
    view->PlayArea().ShowNoDaySelected(CurrentDate().Date().AddDays(1));
}

void DailyPuzzleChoiceMenuController::ResetCurrentlySelectedDay() const {
    if (selectedDay) view->Calendar().RefreshDay(days->GetDayInfoForDay(*selectedDay));
}

int DailyPuzzleChoiceMenuController::DailyPuzzlePrice() const {
    return config->GetIntValue(levels::DefaultConfigKeys::DailyPuzzlePuzzlePrice);
}

bool DailyPuzzleChoiceMenuController::HasMonthChanged() const {
    return !DailyDateHelper::AreDateTimeInSameMonth(shownMonth, CurrentDate());
}

}  // namespace tessary::daily
