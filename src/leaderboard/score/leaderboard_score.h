#pragma once

#include "economy/currencies/currencies.h"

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

struct LeaderboardScoreInstaller {
    void InstallBindings(Container& container) const;
};

}  // namespace tessary::leaderboard
