#pragma once

#include <optional>

#include "ingame/flow/end_of_level_leaderboard.h"
#include "leaderboard/services/leaderboard_bundle_configuration.h"
#include "leaderboard/services/leaderboard_status_service.h"

namespace tessary::leaderboard {

/// At most one of the two is set.
struct EndGameLeaderboardInfo {
    struct RunningPeriod {
        int64_t CurrentLeaderboardPeriod = 0;
        /// Local time.
        DateTime PeriodEndDate;
        int Rank = 0;
    };

    /// The period in which the player competes.
    std::optional<RunningPeriod> Period;
    std::optional<int> LatestPendingResultSeasonId;

    bool LeaderboardActive() const { return Period.has_value(); }
    bool ResultAvailable() const { return LatestPendingResultSeasonId.has_value(); }
};

/// What the end of a level knows of the leaderboard. The menu waits for it, so a slow backend is given up on.
class EndGameLeaderboardCurrentStateService {
public:
    const EndGameLeaderboardInfo& Info() const { return info; }
    void Reset() { info = {}; }
    Task<> UpdateLeaderboardInfo(CancellationToken token);
    /// False when it fails, which leaves the rank as it was.
    Task<bool> UpdateRank(CancellationToken token);

private:
    using PeriodAnswer =
        Result<ingame::EndGameGetCurrentLeaderboardPeriod, ingame::EndGameGetCurrentLeaderboardPeriodError>;
    using ResultAnswer =
        Result<ingame::EndGameGetLeaderboardPeriodResult, ingame::EndGameGetLeaderboardPeriodResultError>;

    Task<PeriodAnswer> GetCurrentLeaderboardPeriod(CancellationToken token);
    Task<ResultAnswer> GetLeaderboardPeriodResult(CancellationToken token);

    EndGameLeaderboardInfo info;
    Inject<TessaryLeaderboardStatusService> status;
    Inject<TessaryLeaderboardBundleConfiguration> seasons;
    Inject<IClock> clock;
};

}  // namespace tessary::leaderboard
