/*
 * Keeps a stored count of the month's grids that the player has been shown, beside the completed
 * count from the save, and works off the difference. InitProgressBarAndGifts draws the month at
 * the stored count; HandleGridCompletion then grows the bar, pays the gifts between the two counts
 * and raises the stored count to the total. A month must be initialized before its new grids are
 * completed, since without a stored count it reads as fully presented.
 */
#include "daily/calendar/internal/progress_bar_and_reward_service.h"

#include "daily/puzzle/daily_date_helper.h"
#include "platform/log.h"
#include "platform/storage/preference_store.h"

namespace tessary::daily {

using namespace DailyDateHelper;

void DailyPuzzleProgressBarAndRewardService::InitializeController() {
    // Sets the current month back to 0, as a count left from before the clearing would hide the
    // grids completed afterwards.
    debugClear->Subscribe([this] { SetPresented(clock->Now(), 0); }).AddTo(Disposable);
}

void DailyPuzzleProgressBarAndRewardService::InitProgressBarAndGifts(DateTime month) {
    const int presented = Presented(month);
    SetPresented(month, presented);  // The month's first visit sets where its gifts count from.
    // The stored count can exceed the save's, so the smaller one is shown: 7 presented and 5
    // completed put the bar at 5.
    menu->ProgressExposer().Init(month, CurrentPuzzleInfo(month, std::min(presented, GetGridCompleteCount(month))));
}

Task<> DailyPuzzleProgressBarAndRewardService::HandleGridCompletion(DateTime month, CancellationToken token) {
    if (const auto lastDay = days->LastDayCompleted(); lastDay && !AreDateTimeInSameMonth(*lastDay, month)) {
        // The month ended while its last grid was being played.
        for (const int gift : GiftsDue(*lastDay)) co_await HandleReward(*lastDay, gift, token);
    }

    const int total = GetGridCompleteCount(month);
    if (total <= Presented(month)) co_return;
    co_await PlayNewGridCompletedProgressBarAnimation(month, token);
    for (const int gift : GiftsDue(month)) {
        co_await menu->ProgressExposer().PlayCompletedGiftAnimation(gift, token);
        co_await HandleReward(month, gift, token);
    }
    // Covers the grids past the last gift paid: with 12 completed and a gift at 10, HandleReward
    // leaves the count at 10 and this moves it to 12.
    SetPresented(month, total);
}

Task<> DailyPuzzleProgressBarAndRewardService::PlayNewGridCompletedProgressBarAnimation(DateTime month,
                                                                                        CancellationToken token) const {
    if (Presented(month) >= gifts->GetMaxGridForLastGifts(DaysInMonthOf(month))) co_return;
    // After a restart nobody knows which day it was.
    Node cell;
    if (const auto day = days->LastDayCompleted(); day && AreDateTimeInSameMonth(*day, month))
        cell = menu->Calendar().GetDayExposer(day->Day());
    co_await menu->ProgressExposer().PlayGridCompletedProgressAnimation(
        cell, CurrentPuzzleInfo(month, GetGridCompleteCount(month)), token);
}

PuzzleInfo DailyPuzzleProgressBarAndRewardService::CurrentPuzzleInfo(DateTime month, int nbComplete) const {
    return {.NbComplete = nbComplete,
            .FinalGift = gifts->GetMaxGridForLastGifts(DaysInMonthOf(month)),
            .Gifts = gifts->GetProgressValues(DaysInMonthOf(month)),
            .GivenUpTo = Presented(month)};
}

std::vector<int> DailyPuzzleProgressBarAndRewardService::GiftsDue(DateTime month) const {
    const int length = DaysInMonthOf(month);
    const int reached = gifts->GetGiftIndexForGridCompleted(GetGridCompleteCount(month), length);
    std::vector<int> due;
    // Runs from the first gift not yet presented up to, but not including, `reached`: index 1 for
    // the presented count and 3 for the completed one give the gifts at 1 and 2. Equal indexes
    // give none.
    for (int index = gifts->GetGiftIndexForGridCompleted(Presented(month), length); index < reached; ++index)
        due.push_back(gifts->GetIntermediateGiftByIndex(index, length));
    return due;
}

Task<> DailyPuzzleProgressBarAndRewardService::HandleReward(DateTime month, int nbGrids, CancellationToken token) {
    const economy::Rewardable reward = gifts->GetRewardForNbGridsComplete(nbGrids, DaysInMonthOf(month));
    SetPresented(month, nbGrids);
    gifts->ConsumeDailyPuzzleReward(reward);
    // A reveal that throws std::logic_error is logged and goes no further, so the gifts after this
    // one still follow.
    try {
        co_await reveals->WaitForRewardAnimation(economy::GiftReveal(economy::AnimationSource::DailyPuzzle, reward),
                                                 token);
    } catch (const std::logic_error& error) {
        Log::Exception("Unknown reward type daily puzzle reward: {}", error.what());
    }
}

std::string DailyPuzzleProgressBarAndRewardService::PresentedKey(DateTime month) const {
    return Format("DailyPuzzle_PresentedGridCount_{0}_{1:yyyy-MM}", localization->GetLanguage(), month);
}

int DailyPuzzleProgressBarAndRewardService::Presented(DateTime month) const {
    // Without a stored count the completed one stands in, so no grid counts as new and no gift is
    // due.
    return PreferenceStore::GetInt(PresentedKey(month), GetGridCompleteCount(month));
}

void DailyPuzzleProgressBarAndRewardService::SetPresented(DateTime month, int nbGrids) const {
    PrefsHelper::SetAndSaveInt(PresentedKey(month), nbGrids);
}

}  // namespace tessary::daily
