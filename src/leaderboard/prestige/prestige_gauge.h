#pragma once

namespace tessary::leaderboard {

class ILeaderboardCurrentPrestigePointsMaxGaugeProvider {
public:
    virtual ~ILeaderboardCurrentPrestigePointsMaxGaugeProvider() = default;
    /// The highest goal among the prestige steps of the running season.
    virtual int GetMaxGauge() const = 0;
};

}  // namespace tessary::leaderboard
