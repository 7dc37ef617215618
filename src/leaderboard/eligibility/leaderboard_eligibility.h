#pragma once

namespace tessary::leaderboard {

class ILeaderboardEligibilityService {
public:
    virtual ~ILeaderboardEligibilityService() = default;
    virtual bool IsEligibleToAccessLeaderboard() const = 0;
    /// The number of completed levels that opens the leaderboard.
    virtual int LevelToUnlockLeaderboard() const = 0;
};

}  // namespace tessary::leaderboard
