/*
 * Turns the backend's answer about a season's last period into the player's rank and rewards, or
 * into the reason why there are none. The checks run from the request itself down to the reward
 * text, and the first that fails decides the error. Nothing is paid or marked as displayed here.
 */
#include "leaderboard/result/period_result.h"

#include <algorithm>

namespace tessary::leaderboard {

// Only a JSON error becomes an empty result; other exceptions pass through to the caller.
std::optional<LeaderboardPeriodRewardJson> LeaderboardPeriodRewardJson::TryParse(std::string_view text) {
    try {
        return DeserializeJson<LeaderboardPeriodRewardJson>(text);
    } catch (const JsonException&) {
        return std::nullopt;
    }
}

auto LeaderboardPeriodService::GetLeaderboardPendingPeriodResult(std::string userId,
                                                                 backend::GetSeasonResponse seasonInfo,
                                                                 CancellationToken token) -> Task<Answer> {
    using enum GetLeaderboardPendingPeriodResultError;

    const auto reply = co_await status->SafeGetLastPeriodResultAsync(seasonInfo.Id, token);
    if (reply.IsErr()) co_return Answer::Err(ErrorWithSafeGetLastPeriodResult);
    const backend::GetLastPeriodResultResponse& result = reply.UnsafeUnwrap();
    // Kept apart from the failed request above, so that a caller can tell "nothing to show" from
    // "could not ask".
    if (result.Status == backend::PeriodResultStatus::NoResultToDisplay)
        co_return Answer::Err(NoResultToDisplayOnSeason);

    // The scores cover the ranked players, so the player's own entry is looked up by user id.
    const auto own = std::ranges::find(result.Scores, userId, &backend::RankedScore::UserId);
    if (own == result.Scores.end()) co_return Answer::Err(ErrorNoResultForUserId);
    if (own->Reward.empty()) co_return Answer::Err(ErrorNoRewardOnResult);
    const auto reward = LeaderboardPeriodRewardJson::TryParse(own->Reward);
    if (!reward) co_return Answer::Err(ErrorWhenParsingRewards);

    // Ids come from the reply, name and start date from the season passed in. A reward of
    // {"r1a":100,"r2a":200} gives 100 prestige points and 200 coins.
    co_return Answer::Ok({.SeasonId = result.SeasonId,
                          .PeriodId = result.PeriodId,
                          .SeasonLocalizationInfo = seasonInfo.LocalizationKey,
                          .SeasonStartDate = seasonInfo.StartDate,
                          .UserRank = own->Rank,
                          .PrestigePoints = reward->Reward1Amount,
                          .Coins = reward->Reward2Amount});
}

}  // namespace tessary::leaderboard
