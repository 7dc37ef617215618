/*
 * Settles the seasons whose result the player has not yet seen. The latest one is paid and shown,
 * while older ones are just marked as displayed. For the latest, the ranked list is prepared
 * first, then the reward is fetched, marked, granted and finally presented. Most failures leave as
 * exceptions and stop the sequence at that step, so the order of the steps decides what has
 * already happened by then.
 */
#include "leaderboard/result/internal/period_settlement.h"

#include <algorithm>

#include "leaderboard/internal/value_or_throw.h"
#include "leaderboard/services/leaderboard_log.h"

namespace tessary::leaderboard {

using backend::GetSeasonResponse;

namespace {

std::string LocalizationKeyOf(int64_t periodId, const GetSeasonResponse& season) {
    // A period that is not in the season yields a visible placeholder instead of an exception, so
    // a gap in the texts does not hold up the reward.
    const auto period = std::ranges::find(season.Periods, periodId, &backend::Period::Id);
    return period == season.Periods.end() ? "**Failed to get period localization key**" : period->LocalizationKey;
}

}  // namespace

Task<std::optional<int>> PeriodSettlement::HandleResult(std::string userId, CancellationToken token) {
    std::vector<GetSeasonResponse> older = co_await busy->BusyWhile(GetSeasonsWithResult(token));
    if (older.empty()) co_return std::nullopt;
    // The list is sorted by end date, so the last is the latest. With seasons ending on days 10,
    // 20 and 30, the first two are marked and the third is presented. The moved-from element must
    // then leave the list, or the loop would handle it too.
    const GetSeasonResponse latest = std::move(older.back());
    older.pop_back();
    for (const GetSeasonResponse& season : older)
        co_await MarkDisplayed(season.Id, Format("fail to consume reward {0} : ", season.Id), token);

    co_await GetMenuStateScreenShotEndPeriod(latest.Id, token);
    co_await HandlePendingPeriodResult(userId, latest, token);
    co_return latest.Id;
}

Task<> PeriodSettlement::GetMenuStateScreenShotEndPeriod(int seasonId, CancellationToken token) {
    const auto listed = co_await view->Loading(list->SafePrepareToShowLastPeriodResultRankedListAsync(seasonId, token));
    if (listed.IsErr())
        throw std::runtime_error(Format("fail to consume show RankedList : {0}", listed.UnsafeGetErr()));
}

Task<std::vector<GetSeasonResponse>> PeriodSettlement::GetSeasonsWithResult(CancellationToken token) {
    const auto standing = ValueOrThrow(co_await status->SafeGetCachedUserStatus(std::nullopt, true, token));
    std::vector<GetSeasonResponse> found;
    // One season that cannot be read fails the whole call, before any has been marked.
    for (const int id : standing.PendingResultSeasonIds)
        found.push_back(ValueOrThrow(co_await seasons->SafeGetSeasonInfoAsync(id, token)));
    // Seasons with equal end dates keep the order of the pending ids, so the one listed last
    // counts as the latest.
    std::ranges::stable_sort(found, {}, &GetSeasonResponse::EndDate);
    co_return found;
}

// The arguments are taken by value because the coroutine uses them after it has been suspended.
Task<> PeriodSettlement::HandlePendingPeriodResult(std::string userId, GetSeasonResponse season,
                                                   CancellationToken token) {
    using enum GetLeaderboardPendingPeriodResultError;

    co_await prestige->InitLeaderboardPrestigePointResult(season.Id, season.StartDate, season.EndDate, token);
    const auto result = co_await view->Loading(periods.GetLeaderboardPendingPeriodResult(userId, season, token));
    if (result.IsOk()) {
        const PendingPeriodRewards& rewards = result.UnsafeUnwrap();
        co_return co_await HandlePrestigePointsRewards(rewards, LocalizationKeyOf(rewards.PeriodId, season), token);
    }

    const auto error = result.UnsafeGetErr();
    // These two errors are final: the season is logged and marked, so it does not come up again,
    // and HandleResult still returns its id. Others throw with the season unmarked, which leaves
    // it to a later attempt.
    if (error != ErrorNoRewardOnResult && error != ErrorWhenParsingRewards)
        throw std::runtime_error("Fait to get period result: " + EnumName(error));
    // Asking again would not mend the reward.
    StaticLeaderboardLog::LogException(Format("User Result Error : {0}, Check the config ", EnumName(error)));
    co_await MarkDisplayed(season.Id, "Error when consuming faulty reward: ", token);
}

Task<> PeriodSettlement::HandlePrestigePointsRewards(PendingPeriodRewards rewards, std::string periodLocalizationKey,
                                                     CancellationToken token) {
    // Marked first, so that no failure can pay a result twice; and all is granted before anything is shown.
    co_await MarkDisplayed(rewards.SeasonId, "Fail to consume periodReward: ", token);
    // Read before Earn, since the popup is given the points from both before and after.
    const int before = prestige->Points();
    balances->TryTransaction(economy::CurrencyType::Coins, economy::CurrencyUpdateReason::EarnFromLeaderboard,
                             rewards.Coins);
    std::vector<LocalRewardInfo> steps = prestige->Earn(rewards.PrestigePoints);

    co_await ShowResultPopup({rewards, std::move(periodLocalizationKey), before, prestige->Points()}, token);
    co_await prestige->Celebrate(std::move(steps), token);
}

Task<> PeriodSettlement::ShowResultPopup(ResultPopupInfo result, CancellationToken token) {
    // Stored before the signal, so the result is in place by the time the popup is asked for.
    paidResult = std::move(result);
    Emit(menus::WantToShowPopup{menus::PopupType::LeaderboardResult});
    return popups->WaitForAnswer(menus::PopupType::LeaderboardResult, token);
}

Task<> PeriodSettlement::MarkDisplayed(int seasonId, std::string failure, CancellationToken token) {
    const auto marked = co_await busy->BusyWhile(status->SafeSetResultDisplayedAsync(seasonId, token));
    // The exception matters to the callers: it keeps HandlePrestigePointsRewards from granting
    // anything for a season that could not be marked.
    if (marked.IsErr()) throw std::runtime_error(failure + marked.UnsafeGetErr().ToString());
}

}  // namespace tessary::leaderboard
