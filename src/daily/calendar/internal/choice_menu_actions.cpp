/*
 * Waits for one player action on the calendar and carries it out. WaitForAction gives a Choice,
 * and Handle turns it into an Outcome that tells the menu's loop to wait again, to end the visit
 * or to show the error popup. Paying with coins and watching a video follow the same path: check
 * the day, take the payment, save the unlock, then play. The checks throw on a selection that does
 * not fit, and the loop treats that as a failure.
 */
#include "daily/calendar/internal/choice_menu_controller.h"
#include "daily/puzzle/daily_date_helper.h"
#include "platform/finally.h"

namespace tessary::daily {
namespace {

using Controller = DailyPuzzleChoiceMenuController;

// Used both to start the video and to pick out its result, so the two must stay the same.
constexpr auto VideoSource = ads::RewardedAdSourceType::DailyPuzzleUnlock;

}  // namespace

Task<Controller::Choice> Controller::WaitForAction(CancellationToken token) const {
    // At any other time a button would answer the finger and do nothing.
    view->SetInteractable(true);
    // Runs however the wait ends, by a tap or by cancellation, so the buttons are off while the
    // action is handled.
    const Finally busy([this] { view->SetInteractable(false); });

    const CancellationTokenSource race(token);
    // Kept in a variable because its result, the day number, is read after the race. A tap on day
    // 12 gives {SelectDay, 12}; other actions carry 0.
    const Task<int> dayTap = view->Calendar().WaitForDayButtonClick(race.Token());
    const DailyPlayButtonAreaExposer& playArea = view->PlayArea();
    // In the order of MenuAction.
    const auto action = static_cast<MenuAction>(
        co_await WhenAny(view->BackButton().OnClickAsync(race.Token()), playArea.WaitForPlayClick(race.Token()),
                         playArea.WaitForCoinsClick(race.Token()), playArea.WaitForAdClick(race.Token()), dayTap));
    co_return Choice{action, action == MenuAction::SelectDay ? dayTap.Result() : 0};
}

Task<Controller::Outcome> Controller::Handle(Choice choice, CancellationToken token) {
    // Comes before the date checks, so that going back works whatever the clock says.
    if (choice.Action == MenuAction::OpenSplashMenu) {
        Emit(WantToShowSplashMenuFromDailyPuzzleMenu{});
        co_return Outcome::Leave;
    }
    // The days of a month that is over can no longer be chosen or bought, and a clock set back can leave the chosen
    // day in the future.
    const bool chosenDayAhead = selectedDay && !days->GetDayInfoForDay(*selectedDay).Accessible;
    if (chosenDayAhead) {
        co_await OpenMenuHandler(token);
        co_return Outcome::Stay;
    }
    // Comes before the month check, so a day already unlocked can still be played when midnight
    // ends its month while the menu is open.
    if (choice.Action == MenuAction::Play) co_return HandlePlay();
    if (HasMonthChanged()) {
        co_await OpenMenuHandler(token);
        co_return Outcome::Stay;
    }
    if (choice.Action == MenuAction::TryTransactionThenPlay) co_return HandleTryTransactionThenPlay();
    if (choice.Action == MenuAction::ShowAdThenPlay) co_return co_await HandleShowAdThenPlay(token);
    // The tap gives only a day number; shownMonth supplies the rest, so 12 becomes the 12th of the
    // month on screen.
    co_await SelectDay(DailyDateHelper::DayOfMonth(shownMonth, choice.Day), token);
    co_return Outcome::Stay;
}

Controller::Outcome Controller::HandlePlay() {
    // The puzzle is found before anything is emitted, so a failure here leaves the player in this
    // menu.
    Emit(WantToShowInGameMenuFromDailyPuzzleMenu{NextGridOf(PlayableDay())});
    return Outcome::Leave;
}

Controller::Outcome Controller::HandleTryTransactionThenPlay() {
    // Checked before any coins are spent.
    const DateTime day = SafeGetPayableDayInfo();
    if (!HandleUnlockCoinTransaction()) {
        Emit(WantToShowShopMenuFromDailyPuzzleMenu{});
        return Outcome::Leave;
    }
    // Must come before HandlePlay, since PlayableDay throws for a day that is still locked.
    save->UnlockDate(day).ThrowIfError();
    return HandlePlay();
}

bool Controller::HandleUnlockCoinTransaction() const {
    using economy::CurrencyType::Coins;
    const int price = DailyPuzzlePrice();
    // A balance equal to the price is enough: with 100 coins and a price of 100 the day can be
    // bought. The spend is passed as a negative amount.
    if (balances->Balance(Coins) < price) return false;
    transactions->TryTransaction(Coins, economy::CurrencyUpdateReason::SpendForDailyPuzzle, -price);
    return true;
}

Task<Controller::Outcome> Controller::HandleShowAdThenPlay(CancellationToken token) {
    const DateTime day = SafeGetPayableDayInfo();
    // A video that does not end as Completed unlocks nothing and leads to the error popup.
    if (!co_await ShowAds(token)) co_return Outcome::Failed;
    save->UnlockDate(day).ThrowIfError();
    co_return HandlePlay();
}

Task<bool> Controller::ShowAds(CancellationToken token) {
    // The wait is set up before the video starts, so a result that comes at once is not missed.
    // Results from other sources are passed over.
    const Task<ads::AdRewardedResult> ending =
        videoResults->Where([](const ads::AdRewardedResult& result) { return result.SourceInfo == VideoSource; })
            .FirstAsync(token);
    videoPlayer->Play(VideoSource);
    co_return (co_await ending).ResultType == ads::AdRewardedResultType::Completed;
}

DateTime Controller::PlayableDay() const {
    if (!selectedDay) throw std::logic_error("Try to play but day selected is empty");
    const DailyPuzzleDayInfo day = days->GetDayInfoForDay(*selectedDay);
    if (day.IsCompleted)
        throw std::logic_error(Format("Try to play but day {0}  selected is completed ", *selectedDay));
    if (!day.IsUnlocked) throw std::logic_error(Format("Try to play but day {0} selected is not unlock", *selectedDay));
    return *selectedDay;
}

// The mirror of PlayableDay: here the day must still be locked, so that nobody pays for a day they
// already have.
DateTime Controller::SafeGetPayableDayInfo() const {
    if (!selectedDay) throw std::logic_error("Try to Show ads day but day selected is empty");
    const DailyPuzzleDayInfo day = days->GetDayInfoForDay(*selectedDay);
    if (day.IsCompleted)
        throw std::logic_error(Format("Try to Show ads day {0} day selected is completed ", *selectedDay));
    if (day.IsUnlocked) throw std::logic_error(Format("Try to Show ads {0} but is already unlock", *selectedDay));
    NextGridOf(*selectedDay);  // A day without a puzzle must fail before anything is taken for it.
    return *selectedDay;
}

levels::LevelPtr Controller::NextGridOf(DateTime day) const {
    // The count of finished grids picks the puzzle: 0 asks for the day's first, 1 for the one
    // after it.
    return puzzles->Value()->GetDailyPuzzleForDate(day, days->GetDayInfoForDay(day).CompletedGridCount);
}

}  // namespace tessary::daily
