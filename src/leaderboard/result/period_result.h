#pragma once

#include <optional>
#include <string>

#include "leaderboard/services/leaderboard_status_service.h"

namespace tessary::leaderboard {

/// What a rank pays, as the backend words it: {"r1a":100,"r2a":200}.
struct LeaderboardPeriodRewardJson {
    int Reward1Amount = 0;  ///< Prestige points.
    int Reward2Amount = 0;  ///< Coins.

    void Fields(JsonFields& json) { json("r1a", Reward1Amount)("r2a", Reward2Amount); }
    static std::optional<LeaderboardPeriodRewardJson> TryParse(std::string_view text);
};

/// The player's result of a finished period.
struct PendingPeriodRewards {
    int SeasonId = 0;
    int64_t PeriodId = 0;
    std::string SeasonLocalizationInfo;
    DateTime SeasonStartDate;
    /// The backend's, which tied players share.
    int UserRank = 0;
    int PrestigePoints = 0;
    int Coins = 0;
};

enum class GetLeaderboardPendingPeriodResultError {
    NoResultToDisplayOnSeason = 2,
    ErrorNoResultForUserId = 3,
    ErrorWithSafeGetLastPeriodResult = 5,
    ErrorWhenParsingRewards = 6,
    ErrorNoRewardOnResult = 10,
};

class LeaderboardPeriodService {
public:
    using Answer = Result<PendingPeriodRewards, GetLeaderboardPendingPeriodResultError>;

    Task<Answer> GetLeaderboardPendingPeriodResult(std::string userId, backend::GetSeasonResponse seasonInfo,
                                                   CancellationToken token);

private:
    Inject<TessaryLeaderboardStatusService> status;
};

struct ResultPopupInfo {
    PendingPeriodRewards PeriodReward;
    std::string CurrentPeriodTranslationKey;
    int StartPrestigePoint = 0;
    int EndPrestigePoint = 0;
};

class IResultPopupInfoProvider {
public:
    virtual ~IResultPopupInfoProvider() = default;
    /// The result that was paid last; empty before the first.
    virtual const std::optional<ResultPopupInfo>& PaidResult() const = 0;
};

}  // namespace tessary::leaderboard
