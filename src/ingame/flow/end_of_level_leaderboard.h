#pragma once

#include "backend/leaderboard/score_records.h"
#include "leaderboard-bundle/entities/results.h"

// What the end-of-level screen asks the leaderboard, and why it may get no answer.
namespace tessary::ingame {

struct EndGameGetCurrentLeaderboardPeriod {
    TimeSpan TimeLeft;
    leaderboard_bundle::CurrentGroupUserInfo User;
    leaderboard_bundle::GetCurrentSeasonInfoResult CurrentSeason;
};

enum class EndGameGetCurrentLeaderboardPeriodError { Canceled = 0, Timeout = 1, NoRunningPeriod = 2 };

struct EndGameGetLeaderboardPeriodResult {
    backend::GetUserStatusResponse UserStatus;
};

enum class EndGameGetLeaderboardPeriodResultError { Canceled = 0, Timeout = 1, NoResult = 2 };

}  // namespace tessary::ingame
