#pragma once

#include "economy/currencies/currencies.h"
#include "platform/tasks/task.h"

namespace tessary {
class Container;
}

namespace tessary::leaderboard {

struct LeaderboardScoreIncreased {
    economy::CurrencyUpdate IncreaseAmount;
};

/// Whether these are stars won in a level, or by multiplying them.
bool IsLevelScore(const economy::CurrencyUpdate& update);

/// Each star gain of a level, once it is posted or 750 ms have passed.
struct ILeaderboardScoreIncreasedStream : IObservable<LeaderboardScoreIncreased> {};

class ILeaderboardScorePoster {
public:
    virtual ~ILeaderboardScorePoster() = default;
    /// Adds to the player's score in the running season. It deals with its own failures.
    virtual Task<> PostScoreIncrease(double scoreIncreaseAmount) = 0;
};

struct LeaderboardScoreInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::leaderboard
